#pragma once
// Work handed to the main thread from other threads; the engine runs it at the start of each frame.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace stel {

class MainThreadDispatcher {
public:
    // Safe from any thread.
    static void Enqueue(std::function<void()> work);
    static size_t Pending();

private:
    friend class Engine;
    // Runs everything queued so far, in order; the engine does once per frame.
    static void Drain();
    static std::mutex& Lock();
    static std::vector<std::function<void()>>& Queue();
    static std::atomic<bool>& Queued();  // the queue holds work
};

}  // namespace stel
