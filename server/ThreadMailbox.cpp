#include "server/ThreadMailbox.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace stel {

ThreadMailbox::ThreadMailbox() : wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

ThreadMailbox::~ThreadMailbox() {
    if (wake_ >= 0) close(wake_);
}

void ThreadMailbox::Post(std::function<void()> task) {
    bool first;
    {
        std::lock_guard lock(mutex_);
        first = tasks_.empty();
        tasks_.push_back(std::move(task));
    }
    uint64_t one = 1;
    if (first && write(wake_, &one, sizeof one) < 0) {
        // Already signalled: the counter is at its limit, which still wakes the thread.
    }
}

void ThreadMailbox::RunPosted() {
    uint64_t count;
    if (read(wake_, &count, sizeof count) < 0) {
        // Nothing signalled since the last run.
    }
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        tasks.swap(tasks_);
    }
    for (auto& task : tasks)
        task();
}

}  // namespace stel
