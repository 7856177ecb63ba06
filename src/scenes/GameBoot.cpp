#include "scenes/GameBoot.h"

#include <atomic>
#include <csignal>
#include <iostream>
#include <random>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "match/MatchLauncher.h"
#include "match/autoplay/Autoplayer.h"
#include "scenes/GameScenes.h"

namespace stel {

namespace {
std::atomic<bool> interrupted{false};
void OnSignal(int) {
    interrupted = true;
}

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

// The autoplayer lives across scene loads; when the match is over it writes the report and ends the run.
void StartAutoplayer(const GameOptions& options) {
    GameObject* obj = GameObject::Create("Autoplayer");
    Object::DontDestroyOnLoad(obj);
    auto* player = obj->AddComponent<Autoplayer>();
    player->skill = *options.autoplay;
    player->modeName = options.mode;
    player->onFinished = [path = options.report](const MatchReport& report) {
        if (!path.empty()) report.Write(path);
        Engine::Get().RequestQuit();
    };
}
}  // namespace

int GameBoot::Run(const GameOptions& options) {
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    if (!options.mode.empty())
        if (auto why = MatchLauncher::CheckStart(options.mode, options.level)) {
            std::cerr << "stelmark: cannot start the match: " << *why << '\n';
            return 2;
        }
    Engine engine;
    Random::InitState(options.seed ? *options.seed : std::random_device{}());
    GameScenes::RegisterAll();
    if (options.mode.empty()) {
        SceneManager::LoadScene(0);
    } else {
        MatchLauncher::Launch(options.mode, options.level);
        if (options.autoplay) StartAutoplayer(options);
    }
    if (!options.headless) Debug::LogWarning("No window on this build yet; running headless");
    RunHeadless(engine, options);

    PlayerPrefs::Save();
    Debug::Log("Stelmark stopped after " + std::to_string(Time::frameCount) + " frames");
    return 0;
}

}  // namespace stel
