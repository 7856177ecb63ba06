#pragma once
// The timed routines of behaviours (StartCoroutine): each chain of nested routines resumed where it
// waits, once its wait is over. Internal to the engine: behaviours reach it through MonoBehaviour.
#include <list>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace stel {

class MonoBehaviour;

namespace detail {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler() { Clear(); }

    // Runs the routine up to its first wait; its id, or 0 when it did not start (inactive owner).
    long Start(MonoBehaviour* owner, Routine routine);
    // id 0: every routine of the owner.
    void Stop(const MonoBehaviour* owner, long id);
    // Resumes the routines whose waits are over by these clocks; ends those of gone or inactive owners.
    void Run(double scaledNow, double realNow);
    // Frees the routines that ended; once a frame, when none is running.
    void Compact();
    void Clear();

private:
    struct Entry {
        long id;
        MonoBehaviour* owner;
        TokenPtr alive;
        Routine::Handle top;
        Routine::Handle leaf;
        bool stopped = false;
        bool running = false;
    };
    static bool WaitOver(const RoutineWait& wait, double scaledNow, double realNow);
    static void Step(Entry& e);

    std::list<Entry> entries_;
    long nextId_ = 1;
};

}  // namespace detail
}  // namespace stel
