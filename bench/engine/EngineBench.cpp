// The cost of the engine's frame loop itself: behaviours with nothing to do, and named calls not yet due.
#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

namespace stel {
namespace {

struct Idle : MonoBehaviour {
    void Update() override {}
};

constexpr float kFrame = 1.0f / 60.0f;

// A frame of n active behaviours whose updates do nothing; reported per behaviour.
void BM_FrameWithIdleBehaviours(benchmark::State& state) {
    Debug::SetConsoleQuiet(true);
    Time::Reset();
    const auto n = state.range(0);
    Engine engine;
    for (int64_t i = 0; i < n; ++i)
        GameObject::Create("idle")->AddComponent<Idle>();
    engine.Tick(kFrame);  // their Start
    for (auto _ : state)
        engine.Tick(kFrame);
    state.counters["per_behaviour"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame while n named calls wait far in the future, one per behaviour.
void BM_FrameWithPendingInvokes(benchmark::State& state) {
    Debug::SetConsoleQuiet(true);
    Time::Reset();
    const auto n = state.range(0);
    Engine engine;
    for (int64_t i = 0; i < n; ++i)
        GameObject::Create("caller")->AddComponent<Idle>()->Invoke("ShowHitScore", 1e6f, [] {});
    engine.Tick(kFrame);
    for (auto _ : state)
        engine.Tick(kFrame);
    state.counters["per_call"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithPendingInvokes)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same thousand calls all on one behaviour, as a busy controller has them.
void BM_FrameWithPendingInvokesOnOneBehaviour(benchmark::State& state) {
    Debug::SetConsoleQuiet(true);
    Time::Reset();
    Engine engine;
    auto* caller = GameObject::Create("caller")->AddComponent<Idle>();
    for (int i = 0; i < 1000; ++i)
        caller->Invoke("ShowHitScore" + std::to_string(i), 1e6f, [] {});
    engine.Tick(kFrame);
    for (auto _ : state)
        engine.Tick(kFrame);
}
BENCHMARK(BM_FrameWithPendingInvokesOnOneBehaviour)->Unit(benchmark::kMicrosecond);

// A frame of an empty scene: the fixed cost of the loop.
void BM_EmptyFrame(benchmark::State& state) {
    Debug::SetConsoleQuiet(true);
    Time::Reset();
    Engine engine;
    for (auto _ : state)
        engine.Tick(kFrame);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace stel
