/*
 * Keeps a mutex-guarded list of callbacks that other threads append to and Drain runs on its
 * caller's thread.
 */
#include "engine/core/MainThreadDispatcher.h"

namespace stel {

std::mutex& MainThreadDispatcher::Lock() {
    static std::mutex m;
    return m;
}

std::vector<std::function<void()>>& MainThreadDispatcher::Queue() {
    static std::vector<std::function<void()>> q;
    return q;
}

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
    std::lock_guard lock(Lock());
    Queue().push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Lock());
        // Swapping lets callbacks run unlocked, so one that calls Enqueue doesn't deadlock; what
        // it adds waits for the next Drain.
        batch.swap(Queue());
    }
    for (auto& work : batch)
        work();
}

size_t MainThreadDispatcher::Pending() {
    std::lock_guard lock(Lock());
    return Queue().size();
}

}  // namespace stel
