#pragma once
// Proves scores on a thread of its own, which alone runs the game's match library in the server: each
// replay is played again headless, one after another, from a bounded queue. One prover to a process, and
// never beside a running game: the game's engine is one per process.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "server/IScoreProver.h"

namespace stel {

class ReplayProver : public IScoreProver {
public:
    static constexpr size_t kDefaultWaiting = 32;

    // The game's content folder, whose levels the replays are played on.
    explicit ReplayProver(const std::string& contentDir, size_t maxWaiting = kDefaultWaiting);
    // Finishes the replay under way; those still waiting get the verdict that the server stopped.
    ~ReplayProver() override;
    ReplayProver(const ReplayProver&) = delete;
    ReplayProver& operator=(const ReplayProver&) = delete;

    bool Prove(Replay replay, std::function<void(ReplayVerdict)> done) override;

private:
    struct Job {
        Replay replay;
        std::function<void(ReplayVerdict)> done;
    };
    void Run();

    size_t maxWaiting_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace stel
