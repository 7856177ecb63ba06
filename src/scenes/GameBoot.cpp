#include "scenes/GameBoot.h"

#include <atomic>
#include <csignal>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "scenes/GameScenes.h"

namespace stel {

namespace {
std::atomic<bool> interrupted{false};
void OnSignal(int) { interrupted = true; }

// The run's limit: frames or seconds, whichever the options name first reached.
bool LimitReached(const GameOptions& o, long frames, double seconds) {
    return (o.frames && frames >= *o.frames) || (o.seconds && seconds + 1e-9 >= *o.seconds);
}

void RunHeadless(Engine& engine, const GameOptions& options) {
    constexpr float frame = 1.0f / 60.0f;
    long frames = 0;
    double seconds = 0.0;
    while (!engine.quitRequested() && !interrupted && !LimitReached(options, frames, seconds)) {
        engine.Tick(frame);
        ++frames;
        seconds += frame;
    }
}
}  // namespace

int GameBoot::Run(const GameOptions& options) {
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    Engine engine;
    Random::InitState(options.seed ? *options.seed : std::random_device{}());
    GameScenes::RegisterAll();
    SceneManager::LoadScene(0);
    if (!options.headless) Debug::LogWarning("No window on this build yet; running headless");
    RunHeadless(engine, options);

    PlayerPrefs::Save();
    Debug::Log("Stelmark stopped after " + std::to_string(Time::frameCount) + " frames");
    return 0;
}

}  // namespace stel
