/*
 * Enables the button's tween through one delayed call, skipped when no button is set.
 */
#include "frontend/PlayBtnWait.h"

#include "engine/tween/GlideTween.h"

namespace stel {

void PlayBtnWait::Start() {
    Invoke("PlayButtons", WaitTime, [this] { PlayButtons(); });
}

void PlayBtnWait::PlayButtons() {
    if (PlayButton) PlayButton->SetEnabled(true);
}

}  // namespace stel
