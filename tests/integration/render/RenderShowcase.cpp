// Opens the window, shows the showcase range with its HUD (or, with --scope, through the scope) for a
// number of frames and writes a screenshot of the last frame (with --twice, drawn at twice the screen's
// size for it).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/sdl/Display.h"
#include "engine/render/sdl/DisplayLoop.h"
#include "tests/integration/render/ShowcaseHud.h"
#include "tests/integration/render/ShowcaseScene.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_showcase SCREENSHOT.png [frames] [--scope] [--twice]\n");
        return 2;
    }
    int frames = argc > 2 ? std::atoi(argv[2]) : 90;
    auto flag = [&](const std::string& name) {
        for (int i = 3; i < argc; ++i)
            if (argv[i] == name) return true;
        return false;
    };
    const bool scope = flag("--scope");
    stel::Engine engine;
    auto display = stel::Display::Open();
    if (!display) return 1;
    stel::ShowcaseScene::Build();
    if (scope)
        stel::ShowcaseHud::BuildScope(*stel::Camera::main());
    else
        stel::ShowcaseHud::BuildWidgets();
    stel::DisplayLoop::Run(engine, *display, [&](long run, double) { return run >= frames; });
    return display->SaveScreenshot(argv[1], flag("--twice") ? 2 : 1) ? 0 : 1;
}
