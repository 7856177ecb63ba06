#pragma once
// A service the engine steps each frame (physics, input, the main-thread queue, networking...).

namespace stel {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;

private:
    // Only the engine steps its systems.
    friend class Engine;
    // Before the frame's behaviours run.
    virtual void FrameStart() {}
    // After the behaviours' FixedUpdate, once per fixed step.
    virtual void FixedStep(float /*dt*/) {}
    // After LateUpdate.
    virtual void FrameEnd() {}
    // When a scene is about to be unloaded.
    virtual void SceneUnloading() {}
};

}  // namespace stel
