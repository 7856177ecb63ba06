#pragma once
// Routes the device's back key to the top-most enabled back button: each pushes itself on a
// process-wide stack while enabled, and only the top one answers the key.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Button;

class BackButton : public MonoBehaviour {
public:
    static inline std::vector<Ref<BackButton>> s_buttonStack;  // the last is the top

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // Clicks the button on the same object.
    virtual void OnBackPressed();

protected:
    Ref<Button> m_BackButton;
};

// A back button that swallows the key: on top of the stack, nothing below it answers.
class BackButtonBlocker : public BackButton {
public:
    void OnBackPressed() override {}
};

}  // namespace stel
