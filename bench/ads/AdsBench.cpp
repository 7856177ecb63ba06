// The cost, in a frame, of the main-thread queue the ad network's outcomes cross by: a thousand
// outcomes queued on the SDK's own thread, as its callbacks arrive, then run by the frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "ads/Queued.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "services/ads/AdTypes.h"
#include "services/ads/AdWorker.h"

namespace stel {
namespace {

struct Requester : MonoBehaviour {
    int successes = 0;
    int failures = 0;
};

constexpr float kFrame = 1.0f / 60.0f;

void BM_FrameWithQueuedOutcomes(benchmark::State& state) {
    Debug::SetConsoleQuiet(true);
    Time::Reset();
    const auto n = state.range(0);
    Engine engine;
    auto* requester = GameObject::Create("requester")->AddComponent<Requester>();
    // The handlers an SDK event calls: each moves its outcome to the main thread.
    std::vector<std::function<void(Reward)>> handlers;
    for (int64_t i = 0; i < n; ++i)
        handlers.push_back(
            Queued(requester, [i](Requester& r, Reward) { (i % 2 ? r.successes : r.failures)++; }));
    AdWorker sdkThread;
    engine.Tick(kFrame);
    for (auto _ : state) {
        state.PauseTiming();
        sdkThread.Post([&handlers] {
            for (auto& h : handlers)
                h(Reward{});
        });
        sdkThread.WaitIdle();
        state.ResumeTiming();
        engine.Tick(kFrame);
    }
    benchmark::DoNotOptimize(requester->successes);
    state.counters["per_outcome"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithQueuedOutcomes)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stel
