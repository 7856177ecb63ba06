/*
 * Holds callables handed over by other threads in one locked queue, until Drain takes the whole
 * batch and runs it on the calling thread.
 */
#include "engine/core/MainThreadDispatcher.h"

namespace stel {

// Built on first use, as are the queue and the flag, so static initialisers elsewhere can already
// call Enqueue.
std::mutex& MainThreadDispatcher::Lock() {
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& MainThreadDispatcher::Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}

std::atomic<bool>& MainThreadDispatcher::Queued() {
    static std::atomic<bool> queued{false};
    return queued;
}

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
    std::lock_guard lock(Lock());
    Queue().push_back(std::move(work));
    Queued().store(true, std::memory_order_release);
}

void MainThreadDispatcher::Drain() {
    // Most frames nothing came, and then no lock is taken; what comes meanwhile waits for the next frame.
    if (!Queued().load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Lock());
        // The batch leaves the queue under the lock but runs after its release, so work may itself
        // call Enqueue without deadlock.
        batch.swap(Queue());
        Queued().store(false, std::memory_order_relaxed);
    }
    for (auto& work : batch)
        work();
}

size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(Lock());
    return Queue().size();
}

}  // namespace stel
