#pragma once
// The time-trial clock: the time since start-up as minutes, seconds and hundredths.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class TimeTrialTimer : public MonoBehaviour {
public:
    bool isTimerRunning = false;
    Ref<Text> TimerText;

    void Update() override;
};

}  // namespace stel
