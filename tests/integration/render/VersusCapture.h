#pragma once
// What the versus capture programs share: the data folder, a seed fixed so every run shows the same, a
// window, and versus level 1 against the bot begun through its lobby. display is empty when no window
// could be opened.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/sdl/Display.h"
#include "scenes/GameScenes.h"
#include "scenes/LobbyRoad.h"

struct VersusCapture {
    explicit VersusCapture(const std::string& dataDir) : dataDir(UseDataDir(dataDir)) {
        stel::Random::InitState(3);
        display = stel::Display::Open();
        if (!display) return;
        stel::GameScenes::RegisterAll();
        stel::LobbyRoad::Start("versus", 1, false);
    }

    // The data folder is set before the engine comes up, as the game does.
    static std::string UseDataDir(const std::string& dir) {
        stel::Application::SetPersistentDataPath(dir);
        return dir;
    }

    std::string dataDir;
    stel::Engine engine;
    std::unique_ptr<stel::Display> display;
};
