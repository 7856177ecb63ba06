#pragma once
// Base of the in-match modal screens: shown and made interactive together, hidden by closing.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class CanvasGroup;

class Modal : public MonoBehaviour {
public:
    Ref<CanvasGroup> m_CanvasGroup;  // the modal's input group; optional

    virtual void CloseModal();
    virtual void Show();
    virtual void EnableInteractivity();
    virtual void DisableInteractivity();
};

}  // namespace stel
