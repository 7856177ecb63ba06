// Opens the window, shows the showcase range for a while and writes a screenshot of the last frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "ShowcaseScene.h"
#include "engine/core/Engine.h"
#include "engine/render/sdl/Display.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_showcase SCREENSHOT.png [frames]\n");
        return 2;
    }
    int frames = argc > 2 ? std::atoi(argv[2]) : 90;
    stel::Engine engine;
    auto display = stel::Display::Open();
    if (!display) return 1;
    stel::ShowcaseScene::Build();
    for (int i = 0; i < frames && display->PollEvents(); ++i) {
        engine.Tick(1.0f / 60.0f);
        display->DrawFrame();
    }
    return display->SaveScreenshot(argv[1]) ? 0 : 1;
}
