#pragma once
// Lets the play button slide in late: WaitTime seconds after the start it enables the button's tween.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class GlideTween;

class PlayBtnWait : public MonoBehaviour {
public:
    float WaitTime = 0.5f;
    Ref<GlideTween> PlayButton;

    void Start() override;
    void PlayButtons();
};

}  // namespace stel
