/*
 * Folds a row of buttons out or in, one at a time; isProcessing drops further presses until the
 * running fold has ended.
 */
#include "frontend/MenuDrawer.h"

#include "engine/core/GameObject.h"

namespace stel {

void MenuDrawer::OnEnable() {
    isOpen = false;
    isProcessing = false;
    for (const Ref<GameObject>& button : buttons)
        SetActiveIfAlive(button, false);
}

void MenuDrawer::OnButtonClick() {
    if (isProcessing) return;
    isProcessing = true;
    StartCoroutine(OpenDrawer(!isOpen));
    isOpen = !isOpen;
}

Routine MenuDrawer::OpenDrawer(bool show) {
    const int n = static_cast<int>(buttons.size());
    for (int step = 0; step < n; ++step) {
        // With three buttons, opening visits 0, 1, 2 and closing 2, 1, 0.
        SetActiveIfAlive(buttons[show ? step : n - 1 - step], show);
        co_await Wait(kStepSeconds);
    }
    isProcessing = false;
}

}  // namespace stel
