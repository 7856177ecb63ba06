#pragma once
// Blinks an image every 0.5 s while enabled; with isBlinkWithInterVal it rests 2 s after every two or
// three blinks.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Image;

class BlinkImage : public MonoBehaviour {
public:
    Ref<Image> flashingText;
    bool isBlinkWithInterVal = false;
    int count = 0;

    void OnEnable() override;

private:
    Routine Blink();
};

}  // namespace stel
