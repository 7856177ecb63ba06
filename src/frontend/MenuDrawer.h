#pragma once
// A fold-out row of buttons: one press shows them one after another, the next hides them in reverse.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class MenuDrawer : public MonoBehaviour {
public:
    static constexpr float kStepSeconds = 0.1f;

    std::vector<Ref<GameObject>> buttons;
    bool isOpen = false;
    bool isProcessing = false;

    void OnEnable() override;
    void OnButtonClick();

private:
    Routine OpenDrawer(bool show);
};

}  // namespace stel
