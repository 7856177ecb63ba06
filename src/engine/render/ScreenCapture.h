#pragma once
// Screenshots asked for while the game runs: the window loop writes each one after drawing the frame.
// Headless runs draw nothing, so there is nothing to capture.
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"

namespace stel {

class ScreenCapture : public EngineSystem {
public:
    // The running engine's capture queue.
    static ScreenCapture& current();

    // Set by the window loop while it draws frames.
    void SetWindowOpen(bool open) { windowOpen_ = open; }
    bool windowOpen() const { return windowOpen_; }
    // The next drawn frame goes to path as a PNG.
    void Request(const std::string& path) { pending_ = path; }
    std::optional<std::string> TakeRequest();

private:
    bool windowOpen_ = false;
    std::optional<std::string> pending_;
};

}  // namespace stel
