#pragma once
// A countdown like the start countdown on its own room key, showing the seconds left with two decimals
// and raising an event at zero.
#include <functional>
#include <map>

#include "services/net/NetworkCallbackBehaviour.h"

namespace stel {

class Text;

class EliminationCountDownTimer : public NetworkCallbackBehaviour {
public:
    using Handler = std::function<void()>;

    bool isTimerRunning = false;
    float startTime = 0.0f;
    Ref<stel::Text> Text;
    float Countdown = 5.0f;

    // The expiry event; the id returned unsubscribes.
    static int SubscribeOnCountdownTimerHasExpired(Handler handler);
    static void UnsubscribeOnCountdownTimerHasExpired(int id);

    void Start() override;
    void Update() override;
    void OnRoomPropertiesUpdate(const PropertyTable& changed) override;

private:
    static void OnCountdownTimerHasExpired();
    static inline std::map<int, Handler> handlers_;
    static inline int nextHandlerId_ = 1;
};

}  // namespace stel
