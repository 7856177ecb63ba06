#pragma once
// Base of the game's behaviour components: the lifecycle the engine calls, named delayed calls and
// timed routines.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace stel {

class Collider;
struct Collision;
struct RoutineEntry;

// Handle of a running routine, for StopCoroutine.
using RoutineId = long;

class MonoBehaviour : public Behaviour {
public:
    MonoBehaviour() = default;
    MonoBehaviour(const MonoBehaviour& other) : Behaviour(other), calls_(other.calls_) {}
    ~MonoBehaviour() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // Physics callbacks, raised by the physics system.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}

    // Runs fn after delay seconds of scaled time, under a name that CancelInvoke and IsInvoking know.
    void Invoke(const std::string& methodName, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& methodName, float delay, float repeatRate,
                         std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& methodName);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& methodName) const;

    // Runs the routine up to its first wait now; it ends with its object's deactivation or destruction.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Which frame calls a behaviour type overrides; the engine calls only those.
    enum Calls : unsigned { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kAllCalls = 7 };
    template <typename T>
    static constexpr unsigned CallsOf() {
        using Base = void (MonoBehaviour::*)();
        unsigned calls = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), Base>) calls |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), Base>) calls |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Base>) calls |= kLateUpdate;
        return calls;
    }

private:
    friend class Engine;
    friend class GameObject;
    unsigned calls_ = kAllCalls;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run and OnDisable not since
    bool destroyed_ = false;
};

}  // namespace stel
