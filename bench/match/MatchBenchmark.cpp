// The cost of the match headless: one frame of a running ladder level (logic and physics), a whole
// level or match played by the autoplayer, and a whole match re-played from its replay, as the server
// proves a reported score.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "autoplay/Autoplayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "match/GamePlayController.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerInputController.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRecorder.h"
#include "scenes/GameScenes.h"
#include "scenes/LobbyRoad.h"
#include "scenes/ReplayCheck.h"
#include "services/net/NetworkClient.h"

namespace stel {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Where the benchmark's saves go: a memory-backed directory where the system has one, so the time a
// shared disk takes to flush each save does not swamp the cost of the match itself.
std::filesystem::path BenchDataDir() {
    std::error_code ec;
    const std::filesystem::path memory = "/dev/shm";
    const auto base =
        std::filesystem::is_directory(memory, ec) ? memory : std::filesystem::temp_directory_path();
    return base / "stelmark-bench-match";
}

// A fresh engine with the game's scenes and a data directory of its own.
struct BenchGame {
    BenchGame() {
        auto dir = BenchDataDir();
        std::filesystem::create_directories(dir);
        Application::SetPersistentDataPath(dir.string());
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        NetworkClient::Instance().Reset();
        Random::InitState(7);
        engine.emplace();
        GameScenes::RegisterAll();
    }
    ~BenchGame() {
        engine.reset();
        NetworkClient::Instance().Reset();
    }
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        return engine->RunUntil(done, seconds);
    }
    std::optional<Engine> engine;
};

void BM_LadderLevelFrame(benchmark::State& state) {
    BenchGame game;
    LobbyRoad::Start("ladder", 10);
    auto ready = [] {
        auto* c = GamePlayController::instance.get();
        return c && c->localPlayer && c->localPlayer->isPlayerTurn;
    };
    if (!game.RunUntil(ready, 20.0f)) {
        state.SkipWithError("the level did not start");
        return;
    }
    for (auto _ : state)
        game.engine->Tick(kFrame);
}
BENCHMARK(BM_LadderLevelFrame)->Unit(benchmark::kMicrosecond);

// A whole match played by the autoplayer, from the scene load to the paid outcome; its replay, when
// asked for, once it is recorded.
bool AutoplayMatch(const char* mode, int level, std::optional<Replay>* replay = nullptr) {
    BenchGame game;
    LobbyRoad::Start(mode, level);
    GameObject* obj = GameObject::Create("Autoplayer");
    Object::DontDestroyOnLoad(obj);
    auto* player = obj->AddComponent<Autoplayer>();
    bool done = false;
    player->onFinished = [&](const MatchReport&) { done = true; };
    auto recorded = [] { return ReplayRecorder::instance ? ReplayRecorder::instance->Finished() : nullptr; };
    if (!game.RunUntil([&] { return replay ? recorded() != nullptr : done; }, 300.0f)) return false;
    if (replay) *replay = *recorded();
    return true;
}

void PlayWholeMatch(benchmark::State& state, const char* mode) {
    for (auto _ : state)
        if (!AutoplayMatch(mode, static_cast<int>(state.range(0))))
            state.SkipWithError("the match did not finish");
}

void BM_AutoplayWholeLadderLevel(benchmark::State& state) {
    PlayWholeMatch(state, "ladder");
}
BENCHMARK(BM_AutoplayWholeLadderLevel)->Arg(1)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

// Levels 20 to 30 of the bottle ladder add a thrower lobbing bottles across the range, in flight through
// the physics world while the player aims.
void BM_AutoplayWholeBottleLevelWithAThrower(benchmark::State& state) {
    PlayWholeMatch(state, "bottle");
}
BENCHMARK(BM_AutoplayWholeBottleLevelWithAThrower)->Arg(20)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_AutoplayWholeVersusMatch(benchmark::State& state) {
    PlayWholeMatch(state, "versus");
}
BENCHMARK(BM_AutoplayWholeVersusMatch)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

// A whole autoplayed match re-played headless from its replay and held to it shot by shot, in an engine
// of its own: the work of the server's proof of one report. The replay's size is a counter.
void ReplayWholeMatch(benchmark::State& state, const char* mode) {
    std::optional<Replay> replay;
    if (!AutoplayMatch(mode, static_cast<int>(state.range(0)), &replay)) {
        state.SkipWithError("the match was not recorded");
        return;
    }
    for (auto _ : state)
        if (!ReplayCheck::Run(*replay).verdict.replayed) state.SkipWithError("the replay did not play back");
    state.counters["replay_bytes"] = static_cast<double>(ReplayCodec::Encode(*replay).size());
}

void BM_ReplayWholeLadderLevel(benchmark::State& state) {
    ReplayWholeMatch(state, "ladder");
}
BENCHMARK(BM_ReplayWholeLadderLevel)->Arg(1)->Arg(15)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_ReplayWholeVersusMatch(benchmark::State& state) {
    ReplayWholeMatch(state, "versus");
}
BENCHMARK(BM_ReplayWholeVersusMatch)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stel
