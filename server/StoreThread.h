#pragma once
// The thread of accounts and leaderboards: the network threads queue their requests here, it answers
// them one at a time against the store, and each answer goes back to the asking thread's mailbox. A
// slow or stalled store then holds up only the game services, never a room's relay. A score report's
// proof is asked of the prover and its answer settled here when the verdict comes back; meanwhile the
// thread goes on with other connections' requests, and holds back only the reporting connection's later
// ones, so each connection still hears its answers in the order it asked.
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "server/AccountService.h"
#include "server/IAccountQueue.h"
#include "server/IScoreProver.h"

namespace stel {

class StoreThread {
public:
    // Runs a task on the thread that asked, from its own loop.
    using Handback = std::function<void(std::function<void()>)>;

    // Without a prover no score can be proved, and every report is refused.
    explicit StoreThread(std::unique_ptr<AccountService> service, IScoreProver* prover = nullptr);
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
        // A report's proof come back: settled, not handled afresh.
        std::shared_ptr<const ScoreClaim> claim;
        std::shared_ptr<const ReplayVerdict> verdict;
    };
    void Push(Job job);
    void Run();
    void Serve(Job job);
    void Answer(Job& job, AccountAnswer answer);
    // Asks the prover for the claim's verdict, which comes back as a job of its own.
    void Prove(Job& job, ScoreClaim claim);
    // The connection's requests held back while its report was proved go first again, in order.
    void Release(SessionId session);

    std::unique_ptr<AccountService> service_;
    IScoreProver* prover_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stop_ = false;
    std::map<SessionId, std::deque<Job>> heldBack_;  // by connection, while its report is proved
    int proofsUnderWay_ = 0;
    std::thread thread_;
};

}  // namespace stel
