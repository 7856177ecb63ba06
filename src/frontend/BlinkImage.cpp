/*
 * Runs an endless coroutine, started on enable, that shows and hides the image and counts each
 * showing.
 */
#include "frontend/BlinkImage.h"

#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace stel {

void BlinkImage::OnEnable() {
    StartCoroutine(Blink());
}

Routine BlinkImage::Blink() {
    while (true) {
        if (flashingText) flashingText->SetEnabled(true);
        count += 1;
        co_await Wait(0.5f);
        if (flashingText) flashingText->SetEnabled(false);
        co_await Wait(0.5f);
        // The limit is at least 2 and must be exceeded, so no rest comes before the third blink.
        if (isBlinkWithInterVal && count > Random::Range(2, 4)) {
            co_await Wait(2.0f);
            count = 0;
        }
    }
}

}  // namespace stel
