#pragma once
// What one tween does: a value eased from `from` to `to` over `duration` seconds after `delay`.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/EaseType.h"

namespace stel {

struct TweenSettings {
    float from = 0.0f;
    float to = 1.0f;
    float duration = 1.0f;
    // Waited before each run, loops included.
    float delay = 0.0f;
    EaseType ease = EaseType::linear;
    LoopType loop = LoopType::none;
    // Real time instead of game time: runs on while the game is slowed or paused.
    bool ignoreTimeScale = false;
    // The tween waits while its owner is inactive and ends, without completing, when it is destroyed.
    Object* owner = nullptr;

    // Once, when the first run starts after its delay.
    std::function<void()> onStart;
    std::function<void(float value)> onUpdate;
    // At the end of every run; a tween without loops is over after it.
    std::function<void()> onComplete;
};

using TweenId = long;

}  // namespace stel
