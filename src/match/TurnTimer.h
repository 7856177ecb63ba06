#pragma once
// The per-turn clock, counted by the network clock from the moment of the hand-over; in a rush match it
// runs once for the whole level.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class Image;

class TurnTimer : public MonoBehaviour {
public:
    bool isTimerRunning = false;
    Ref<GameObject> WarnigClock;
    float startTime = 0.0f;
    Ref<Image> timerBar;  // scaled horizontally by the remaining fraction
    Ref<stel::Text> Text;
    Ref<stel::Text> RushTime;
    float roundTime = 5.0f;
    float remainValue = 0.0f;

    void Start() override;
    void Update() override;
    // Restarts the clock from now.
    void ResetRound();

private:
    void Show(const std::string& text);
    static bool Paused();
};

}  // namespace stel
