/*
 * Checks replays one at a time on its own thread: Prove queues a job under mutex_, and Run takes
 * the oldest and passes the verdict to its callback on that thread.
 */
#include "server/ReplayProver.h"

#include "engine/platform/Content.h"
#include "scenes/ReplayCheck.h"

namespace stel {

ReplayProver::ReplayProver(const std::string& contentDir, size_t maxWaiting) : maxWaiting_(maxWaiting) {
    Content::SetDirectory(contentDir);
    thread_ = std::thread([this] { Run(); });
}

ReplayProver::~ReplayProver() {
    std::deque<Job> dropped;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        dropped.swap(jobs_);
    }
    wake_.notify_one();
    thread_.join();
    // Answered after the join and outside the lock, on the destroying thread.
    for (Job& job : dropped)
        job.done({false, "The server stopped before the score could be proved.", {}, {}, {}});
}

bool ReplayProver::Prove(Replay replay, std::function<void(ReplayVerdict)> done) {
    {
        std::lock_guard lock(mutex_);
        // On false the callback is never called.
        if (stop_ || jobs_.size() >= maxWaiting_) return false;
        jobs_.push_back({std::move(replay), std::move(done)});
    }
    wake_.notify_one();
    return true;
}

void ReplayProver::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked during the check and callback, so that Prove can queue meanwhile.
        lock.unlock();
        job.done(ReplayCheck::Run(job.replay).verdict);
        lock.lock();
    }
}

}  // namespace stel
