/*
 * Opens the display, hands the engine's audio system its mixer output, runs the frame loop and,
 * once that returns, saves the screenshot while the display still exists.
 */
#include "app/stelmark/SdlWindow.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlMixerOutput.h"
#include "engine/core/Engine.h"
#include "engine/render/sdl/Display.h"
#include "engine/render/sdl/DisplayLoop.h"

namespace stel {

bool SdlWindow::Run(Engine& engine, const GameOptions& options,
                    const std::function<bool(long frames, double seconds)>& stop) {
    DisplayOptions window;
    window.fullscreen = options.fullscreen;
    // Without a requested width the defaults of DisplayOptions stand; testing the width alone is
    // enough because main sets both sides together.
    if (options.screenWidth > 0) {
        window.width = options.screenWidth;
        window.height = options.screenHeight;
    }
    std::unique_ptr<Display> display = Display::Open(window);
    if (!display) return false;
    engine.GetSystem<AudioSystem>().SetOutput(SdlMixerOutput::Open());
    DisplayLoop::Run(engine, *display, stop);
    if (!options.screenshot.empty()) display->SaveScreenshot(options.screenshot);
    return true;
}

}  // namespace stel
