#pragma once
// The time-trial result screen, and the time formatter shared with the environment screen.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class TimeTrialController : public MonoBehaviour {
public:
    Ref<Text> goldRewardForTimeMode;
    Ref<Text> cashRewardForTimeMode;
    Ref<Text> besttimeForTimeMode;
    Ref<Text> currenttimeForTimeMode;
    Ref<GameObject> m_CountDown;  // the end-of-game countdown, started by showing it

    void OnEnable() override;

    // Seconds as text in one of the fixed formats ("#0:00.0" gives 1:15.5 for 75.5); "error" for any
    // other format key.
    static std::string FloatToTime(float seconds, const std::string& format);
};

}  // namespace stel
