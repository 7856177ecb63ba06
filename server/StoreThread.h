#pragma once
// The thread of accounts and leaderboards: the network threads queue their requests here, it answers
// them one at a time against the store, and each answer goes back to the asking thread's mailbox. A
// slow or stalled store then holds up only the game services, never a room's relay.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "server/AccountService.h"
#include "server/IAccountQueue.h"

namespace stel {

class StoreThread {
public:
    // Runs a task on the thread that asked, from its own loop.
    using Handback = std::function<void(std::function<void()>)>;

    explicit StoreThread(std::unique_ptr<AccountService> service);
    // Answers what was queued, then stops.
    ~StoreThread();
    StoreThread(const StoreThread&) = delete;
    StoreThread& operator=(const StoreThread&) = delete;

    // A network thread's way in; its answers reach it through handback.
    std::unique_ptr<IAccountQueue> QueueFor(Handback handback);
    pthread_t NativeThread() { return thread_.native_handle(); }

private:
    class Queue;
    struct Job {
        AccountRequest request;
        std::function<void(AccountAnswer)> done;  // none: the request's connection is to be forgotten
        Handback handback;
    };
    void Push(Job job);
    void Run();

    std::unique_ptr<AccountService> service_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace stel
