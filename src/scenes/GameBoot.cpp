#include "scenes/GameBoot.h"

#include <atomic>
#include <fstream>
#include <chrono>
#include <csignal>
#include <iostream>
#include <random>
#include <thread>

#include "autoplay/AutoplayRun.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "scenes/GameScenes.h"
#include "scenes/HudReport.h"
#include "scenes/LayoutReport.h"
#include "scenes/LobbyRoad.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayRules.h"
#include "replay/ReplayText.h"
#include "scenes/PersistentServices.h"
#include "scenes/ReplayCheck.h"

namespace stel {

namespace {
// Set from the signal handler and polled between frames, so Ctrl+C ends the loop and Run still
// goes through its normal shutdown.
std::atomic<bool> interrupted{false};
void OnSignal(int) {
    interrupted = true;
}

// The run's limit: frames or seconds, whichever the options name first reached.
bool LimitReached(const GameOptions& o, long frames, double seconds) {
    // An unset limit does not count. The small margin absorbs rounding in the summed seconds; a
    // limit of 1 s stops a headless run after 60 frames.
    return (o.frames && frames >= *o.frames) || (o.seconds && seconds + 1e-9 >= *o.seconds);
}

void RunHeadless(Engine& engine, const GameOptions& options) {
    constexpr float frame = FramePacer::kFrameSeconds;
    long frames = 0;
    double seconds = 0.0;
    const auto start = std::chrono::steady_clock::now();
    while (!engine.quitRequested() && !interrupted && !LimitReached(options, frames, seconds)) {
        // As a window does before each frame, so the screens lay out for the screen asked for.
        Canvas::SizeRootCanvases({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
        engine.Tick(frame);
        ++frames;
        seconds += frame;
        if (options.RealTime()) std::this_thread::sleep_until(start + std::chrono::duration<double>(seconds));
    }
}

bool RunWindowed(const WindowedLoop& windowed, Engine& engine, const GameOptions& options) {
    return windowed && windowed(engine, options, [&](long frames, double seconds) {
               return interrupted || LimitReached(options, frames, seconds);
           });
}

// The replay a run plays back, or nothing with the reason told.
std::optional<Replay> ReadReplay(const std::string& path) {
    ReplayRead read = ReplayCodec::ReadFile(path);
    std::optional<std::string> why = read.replay ? ReplayRules::Check(*read.replay) : read.error;
    if (!why) return std::move(read.replay);
    std::cerr << "stelmark: cannot play the replay: " << *why << '\n';
    return std::nullopt;
}

// Headless, a replay is played back as fast as it goes and held to its recording: status 0 when it plays
// back as recorded, 1 when it does not (or its report cannot be written).
int CheckReplay(const Replay& replay, const std::string& reportPath) {
    const ReplayCheckResult result = ReplayCheck::Run(replay);
    int status = result.verdict.replayed ? 0 : 1;
    if (result.verdict.replayed)
        std::cout << "The replay plays back as it was recorded: " << ReplayText::Outcome(replay, result.verdict.outcome)
                  << ".\n";
    else
        std::cerr << "stelmark: " << result.verdict.why << '\n';
    if (!reportPath.empty()) {
        std::ofstream out(reportPath, std::ios::trunc);
        if (out) out << result.report.dump(2) << '\n';
        if (!out) {
            std::cerr << "stelmark: cannot write the report to " << reportPath << '\n';
            status = 1;
        }
    }
    return status;
}

// The autoplayer lives across scene loads; when its matches are over it writes the report and ends
// the run (status 1 when the report cannot be written).
void StartAutoplayer(const GameOptions& options, int& status) {
    GameObject* obj = GameObject::Create("Autoplayer");
    Object::DontDestroyOnLoad(obj);
    auto* run = obj->AddComponent<AutoplayRun>();
    run->skill = *options.autoplay;
    run->modeName = options.mode;
    run->then = options.then;
    // The path is copied, but status is a reference to Run's local. Run declares it before the
    // engine, so it outlives the engine and what runs in it.
    run->onDone = [path = options.report, &status](const std::vector<MatchReport>& reports) {
        if (!path.empty() && !AutoplayRun::Write(path, reports)) status = 1;
        Engine::Get().RequestQuit();
    };
}
}  // namespace

int GameBoot::Run(const GameOptions& options, const WindowedLoop& windowed,
                  const std::function<void()>& onStarted) {
    if (!options.dataDir.empty()) Application::SetPersistentDataPath(options.dataDir);
    if (options.screenWidth > 0) {
        Screen::width = options.screenWidth;
        Screen::height = options.screenHeight;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::optional<Replay> replay;
    if (!options.replay.empty()) {
        replay = ReadReplay(options.replay);
        if (!replay) return 2;
        if (options.headless) return CheckReplay(*replay, options.report);
    }
    if (!options.mode.empty())
        if (auto why = LobbyRoad::CheckStart(options.mode, options.level, options.environment)) {
            std::cerr << "stelmark: cannot start the match: " << *why << '\n';
            return 2;
        }
    // An autoplayed match always ends; a run that outlives this limit reports the failure.
    constexpr float kAutoplayLimitSeconds = 1800.0f;
    GameOptions run = options;
    if (run.autoplay && !run.seconds && !run.frames) run.seconds = kAutoplayLimitSeconds;
    int status = 0;
    // With no window nothing draws: sprites need their pictures' sizes, not their pixels.
    if (options.headless) PictureLibrary::SetDrawing(false);
    Engine engine;
    Random::InitState(options.seed ? *options.seed : std::random_device{}());
    GameScenes::RegisterAll();
    PersistentServices::Create();
    if (replay) {
        ReplayLaunch::Start(std::move(*replay));
    } else if (options.mode.empty()) {
        SceneManager::LoadScene(0);
    } else {
        LobbyRoad::Start(options.mode, options.level, options.online, options.environment);
        if (options.autoplay) StartAutoplayer(options, status);
    }
    if (onStarted) onStarted();
    if (run.headless || !RunWindowed(windowed, engine, run)) {
        if (!run.headless) Debug::LogWarning("No window could be opened; running headless");
        if (!run.screenshot.empty()) Debug::LogWarning("No screenshot without a window");
        RunHeadless(engine, run);
    }
    if (run.autoplay && !engine.quitRequested() && !interrupted && !options.seconds && !options.frames) {
        std::cerr << "stelmark: the autoplayed match did not end within " << kAutoplayLimitSeconds << " s\n";
        status = 1;
    }

    if (!run.hudRects.empty() && !HudReport::Write(run.hudRects)) {
        std::cerr << "stelmark: no HUD to write to " << run.hudRects << '\n';
        status = 1;
    }
    if (!run.layout.empty() && !LayoutReport::Write(run.layout)) {
        std::cerr << "stelmark: cannot write the layout faults to " << run.layout << '\n';
        status = 1;
    }
    engine.ApplicationQuit();
    PlayerPrefs::Save();
    Debug::Log("Stelmark stopped after " + std::to_string(Time::frameCount) + " frames");
    return status;
}

}  // namespace stel
