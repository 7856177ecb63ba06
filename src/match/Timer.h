#pragma once
// The level timer: local time since the level started, the rush clock text, and the time-based stars.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class Timer : public MonoBehaviour {
public:
    static inline Ref<Timer> Instance;

    Ref<Text> timerLabel;
    float time = 0.0f;
    float tempTime = 0.0f;

    void Awake() override;
    void Start() override;
    void resetTime();
    // 3 stars with at least 30 % of the level's time left, 2 with 15 %, else 1.
    int getStars() const;
};

}  // namespace stel
