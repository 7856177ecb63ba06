#pragma once
// A toast: a line of text that removes itself m_Lifetime seconds after it appears.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class InGameNotification : public MonoBehaviour {
public:
    float m_Lifetime = 3.0f;
    Ref<Text> m_NotificationText;

    void Start() override;
};

}  // namespace stel
