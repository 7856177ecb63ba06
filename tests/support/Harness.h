#pragma once
// A headless game for one test: a fresh engine, a fresh data directory, a seeded generator and the log.
#include <cstdint>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/TempDataDir.h"

namespace stel::testing {

class Harness {
public:
    explicit Harness(std::uint32_t seed = 1) {
        Random::InitState(seed);
        PlayerPrefs::ReloadFromDisk();
    }
    ~Harness() { PlayerPrefs::ReloadFromDisk(); }

    // Frames of 1/fps seconds for the given span of real time.
    void RunFor(float seconds, float fps = 60.0f) { engine.RunFor(seconds, fps); }
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds, float fps = 60.0f) {
        return engine.RunUntil(condition, maxSeconds, fps);
    }
    void Frame(float seconds = 1.0f / 60.0f) { engine.Tick(seconds); }

    TempDataDir data;  // first, so the engine's objects can still save into it while they go
    LogCapture log;
    Engine engine;
};

}  // namespace stel::testing
