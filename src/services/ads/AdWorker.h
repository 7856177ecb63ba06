#pragma once
// The ad network SDK's own thread: runs the jobs posted to it, in order, one at a time.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace stel {

class AdWorker {
public:
    AdWorker();
    ~AdWorker();  // runs what is queued, then joins
    AdWorker(const AdWorker&) = delete;
    AdWorker& operator=(const AdWorker&) = delete;

    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run.
    void WaitIdle();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace stel
