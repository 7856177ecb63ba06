#pragma once
// The engine's clocks, advanced by Engine::Tick.

namespace stel {

struct Time {
    static inline float deltaTime = 0.0f;
    static inline float unscaledDeltaTime = 0.0f;
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline float time = 0.0f;
    static inline float unscaledTime = 0.0f;
    static inline float fixedTime = 0.0f;
    static inline float realtimeSinceStartup = 0.0f;
    // Real seconds since the active scene was loaded: the same from a scene's start however long the
    // game ran before it.
    static inline float realtimeSinceLevelLoad = 0.0f;
    static inline float timeScale = 1.0f;
    static inline long frameCount = 0;

    static void Reset() {
        deltaTime = unscaledDeltaTime = time = unscaledTime = fixedTime = realtimeSinceStartup = 0.0f;
        realtimeSinceLevelLoad = 0.0f;
        fixedDeltaTime = 0.02f;
        timeScale = 1.0f;
        frameCount = 0;
    }
};

}  // namespace stel
