/*
 * Owns the coroutine frames of started routines and resumes each chain at its innermost routine,
 * the leaf. Start runs a routine to its first wait, and Run then resumes it whenever WaitOver
 * agrees. Ending or stopping only sets a flag; Compact and Clear destroy the frames.
 */
#include "engine/core/detail/RoutineScheduler.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

namespace stel::detail {

long RoutineScheduler::Start(MonoBehaviour* owner, Routine routine) {
    Routine::Handle top = routine.Release();
    if (!top) return 0;
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          owner->gameObject()->name + "' is inactive!");
        // Release handed the frame over, so it must be destroyed on this path too.
        top.destroy();
        return 0;
    }
    Entry& e = entries_.emplace_back();
    e.id = nextId_++;
    e.owner = owner;
    e.alive = owner->Token();
    e.top = top;
    e.leaf = top;
    // The promise keeps the address of this field, so entries must not move; a std::list
    // guarantees that.
    top.promise().leaf = &e.leaf;
    Step(e);
    return e.id;
}

void RoutineScheduler::Stop(const MonoBehaviour* owner, long id) {
    for (auto& e : entries_)
        if (e.owner == owner && (id == 0 || e.id == id)) e.stopped = true;
}

bool RoutineScheduler::WaitOver(const RoutineWait& w, double scaledNow, double realNow) {
    // Whatever its kind, a real wait lasts at least until a frame later than the one it stored.
    if (Time::frameCount <= w.frame && w.kind != WaitKind::None) return false;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Scaled:
            return scaledNow + 1e-9 >= w.until;
        case WaitKind::Realtime:
            return realNow + 1e-9 >= w.until;
        case WaitKind::Until:
            return w.predicate && w.predicate();
    }
    return true;
}

void RoutineScheduler::Step(Entry& e) {
    e.running = true;
    e.leaf.resume();
    e.running = false;
    if (e.top.done()) e.stopped = true;
}

void RoutineScheduler::Run(double scaledNow, double realNow) {
    for (auto& e : entries_) {
        if (e.stopped) continue;
        if (!e.alive->object || !e.owner->gameObject()->activeInHierarchy()) {
            e.stopped = true;
            continue;
        }
        if (WaitOver(e.leaf.promise().wait, scaledNow, realNow)) Step(e);
    }
}

void RoutineScheduler::Compact() {
    entries_.remove_if([](const Entry& e) {
        // A routine can stop itself while running, and destroying a coroutine that is not
        // suspended is undefined behaviour.
        if (!e.stopped || e.running) return false;
        e.top.destroy();
        return true;
    });
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        e.top.destroy();
    entries_.clear();
}

}  // namespace stel::detail
