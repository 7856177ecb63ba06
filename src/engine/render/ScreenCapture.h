#pragma once
// Screenshots asked for while the game runs: the window loop writes each one after drawing the frame.
// Headless runs draw nothing, so there is nothing to capture.
#include <optional>
#include <string>

#include "engine/core/EngineSystem.h"

namespace stel {

class ScreenCapture : public EngineSystem {
public:
    struct Shot {
        std::string path;
        int scale = 1;  // the picture's size in screens: 2 draws the frame again at twice the screen's
    };

    // The running engine's capture queue.
    static ScreenCapture& current();

    // Set by the window loop while it draws frames.
    void SetWindowOpen(bool open) { windowOpen_ = open; }
    bool windowOpen() const { return windowOpen_; }
    // The next drawn frame goes to path as a PNG, drawn at scale times the screen's size.
    void Request(const std::string& path, int scale = 1) { pending_ = Shot{path, scale}; }
    std::optional<Shot> TakeRequest();

private:
    bool windowOpen_ = false;
    std::optional<Shot> pending_;
};

}  // namespace stel
