#pragma once
// Work handed to a network thread by others: sends to its connections, lobby updates, drain orders.
// Only traffic that crosses threads comes here (chat, lobby lists, control); a room's relay never does.
// A posted task wakes the thread at once through an event descriptor it polls beside its sockets.
#include <functional>
#include <mutex>
#include <vector>

namespace stel {

class ThreadMailbox {
public:
    ThreadMailbox();
    ~ThreadMailbox();
    ThreadMailbox(const ThreadMailbox&) = delete;
    ThreadMailbox& operator=(const ThreadMailbox&) = delete;

    // Any thread.
    void Post(std::function<void()> task);
    // The owning thread: runs what was posted, in order.
    void RunPosted();
    // Readable while tasks wait.
    int WakeDescriptor() const { return wake_; }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
    int wake_ = -1;
};

}  // namespace stel
