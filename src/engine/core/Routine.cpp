/*
 * Builds the awaiters for each kind of wait, stamped with the current frame.
 */
#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace stel {

RoutineAwaiter Wait(float seconds) {
    // The end time is absolute: Wait(0.5f) at scaled time 10 ends at 10.5, so later checks need
    // only compare clocks.
    return {{WaitKind::Scaled, Engine::Get().scaledTime() + seconds, Time::frameCount, {}}};
}

RoutineAwaiter WaitRealtime(float seconds) {
    return {{WaitKind::Realtime, Engine::Get().realTime() + seconds, Time::frameCount, {}}};
}

RoutineAwaiter NextFrame() {
    return {{WaitKind::NextFrame, 0.0, Time::frameCount, {}}};
}

RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    return {{WaitKind::Until, 0.0, Time::frameCount, std::move(condition)}};
}

}  // namespace stel
