#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context. Each frame the game polls the
// window's events (which feed the input and the UI), ticks the engine, then draws the frame.
#include <memory>
#include <string>

#include "engine/platform/Texture2D.h"

namespace stel {

struct DisplayOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
    std::string title = "Stelmark";
};

class Display {
public:
    // Opens the window; null, with the reason logged, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<Display> Open(const DisplayOptions& options = {});
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Handles the window's pending events; false once the player closes the window.
    bool PollEvents();
    // Draws the cameras and the canvases as the scene stands, shows the frame and keeps it for ReadLastFrame.
    void DrawFrame();
    // The last drawn frame, rows from the top.
    Texture2D ReadLastFrame() const;
    // Writes the last frame as a PNG; at a scale above 1 the frame is drawn again that many times the
    // screen's size for it. False, with the reason logged, when the file cannot be written.
    bool SaveScreenshot(const std::string& path, int scale = 1) const;
    int width() const;
    int height() const;

private:
    struct Impl;
    explicit Display(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace stel
