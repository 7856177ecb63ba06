#pragma once
// One button's held state and its one-frame down and up edges, fed by presses and releases queued
// between frames. A press and release queued for the same frame are spread over two frames, so a quick
// tap is never lost.
#include <deque>

namespace stel {

class ButtonState {
public:
    void Queue(bool pressed) { queued_.push_back(pressed); }
    // Takes at most one change from the queue for the coming frame.
    void Advance();

    bool held() const { return held_; }
    bool down() const { return down_; }
    bool up() const { return up_; }

private:
    std::deque<bool> queued_;
    bool held_ = false, down_ = false, up_ = false;
};

}  // namespace stel
