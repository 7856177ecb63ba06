/*
 * Runs an endless coroutine, started on enable, that retests the label after each wait, as it may
 * be gone.
 */
#include "frontend/BlinkText.h"

#include "engine/ui/Text.h"

namespace stel {

void BlinkText::OnEnable() {
    StartCoroutine(Blink());
}

Routine BlinkText::Blink() {
    while (true) {
        if (flashingText) flashingText->SetEnabled(true);
        co_await Wait(0.3f);
        if (flashingText) flashingText->SetEnabled(false);
        co_await Wait(0.3f);
    }
}

}  // namespace stel
