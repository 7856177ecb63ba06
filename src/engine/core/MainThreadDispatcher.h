#pragma once
// Work handed to the main thread from other threads; the engine runs it at the start of each frame.
#include <functional>
#include <mutex>
#include <vector>

namespace stel {

class MainThreadDispatcher {
public:
    // Safe from any thread.
    static void Enqueue(std::function<void()> work);
    // Runs everything queued so far, in order; called by the engine once per frame.
    static void Drain();
    static size_t Pending();

private:
    static std::mutex& Lock();
    static std::vector<std::function<void()>>& Queue();
};

}  // namespace stel
