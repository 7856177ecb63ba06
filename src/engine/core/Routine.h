#pragma once
// Timed routines as C++20 coroutines: `Routine Blink() { co_await Wait(0.5f); ... }`.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace stel {

enum class WaitKind { None, Scaled, Realtime, NextFrame, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0.0;  // scaled or real time at which the wait ends
    long frame = 0;      // frame the wait was made in, for NextFrame
    std::function<bool()> predicate;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> parent;
        // Where the scheduler looks for the innermost running routine of this chain.
        std::coroutine_handle<promise_type>* leaf = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.parent) {
                    *p.leaf = p.parent;
                    return p.parent;
                }
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Awaiting a routine runs it to its end inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        auto& p = handle_.promise();
        p.parent = parent;
        p.leaf = parent.promise().leaf;
        *p.leaf = handle_;
        return handle_;
    }
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitable that parks the routine until the engine says its wait is over.
struct RoutineAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Waits in scaled game time; stretched by a slowed time scale.
RoutineAwaiter Wait(float seconds);
// Waits in real time, whatever the time scale.
RoutineAwaiter WaitRealtime(float seconds);
// Waits until the next frame.
RoutineAwaiter NextFrame();
// Waits until the condition holds, checked once per frame.
RoutineAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace stel
