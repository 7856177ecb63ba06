#pragma once
// The start countdown: runs from the room's "StartTime" by the network clock and starts the match once.
#include "services/net/NetworkCallbackBehaviour.h"

namespace stel {

class Text;

class CountdownTimeSC : public NetworkCallbackBehaviour {
public:
    bool isTimerRunning = false;
    float startTime = 0.0f;
    Ref<stel::Text> Text;  // not written
    static constexpr float kStartSeconds = 5.0f;
    float Countdown = kStartSeconds;

    void OnRoomPropertiesUpdate(const PropertyTable& changed) override;
    void Update() override;
};

}  // namespace stel
