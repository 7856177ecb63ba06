#pragma once
// Blinks a label on and off every 0.3 s while enabled.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class BlinkText : public MonoBehaviour {
public:
    Ref<Text> flashingText;

    void OnEnable() override;

private:
    Routine Blink();
};

}  // namespace stel
