#pragma once
// The frame loop: lifecycle calls, fixed steps, delayed calls, routines, destruction and scene loads.
// Its public side is what a game and its tests drive; the hooks objects call as they change are private.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/detail/InvokeScheduler.h"
#include "engine/core/detail/RoutineScheduler.h"

namespace stel {

class GameObject;
class MonoBehaviour;
class Scene;
class Component;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The running engine; there is one at a time.
    // Inline: every system lookup (Input, audio, physics) starts here, many times a frame.
    static Engine& Get() { return *instance_; }
    static bool Exists() { return instance_ != nullptr; }

    // One frame of realSeconds of wall time.
    void Tick(float realSeconds);
    // Frames of 1/fps seconds until seconds of real time have passed.
    void RunFor(float seconds, float fps = 60.0f);
    // Frames until the condition holds or maxSeconds of real time pass; true when it held.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds, float fps = 60.0f);

    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    // Tells every running behaviour that the program is about to end, or went to or came back from
    // the background, so it can keep what the player must not lose.
    void ApplicationQuit();
    void ApplicationPause(bool paused);

    template <typename T>
    T& GetSystem() {
        const size_t slot = SystemSlot<T>();
        if (slot < systemBySlot_.size() && systemBySlot_[slot]) return static_cast<T&>(*systemBySlot_[slot]);
        T* found = FindSystem<T>();
        if (!found) {
            systems_.push_back(std::make_unique<T>());
            found = static_cast<T*>(systems_.back().get());
        }
        if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
        systemBySlot_[slot] = found;
        return *found;
    }
    template <typename T>
    T* FindSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    int sceneCount() const { return static_cast<int>(sceneList_.size()); }
    Scene* activeScene() const { return active_.get(); }
    Scene* persistentScene() const { return persistent_.get(); }
    Scene* templateScene() const { return templates_.get(); }
    std::vector<Scene*> loadedScenes() const;

    double scaledTime() const { return time_; }
    double realTime() const { return unscaledTime_; }
    int pendingInvokeCount() const { return invokes_.size(); }

private:
    // The hooks that objects, components and the scene manager call as they change; nothing else may.
    friend class Behaviour;
    friend class GameObject;
    friend class MonoBehaviour;
    friend class Object;
    friend class SceneManager;

    void AddScene(const std::string& name, SceneManager::Builder builder);
    std::shared_ptr<AsyncOperation> RequestLoad(int buildIndex);
    int SceneIndex(const std::string& name) const;
    // Where GameObject::Create puts new objects: the scene being built, else the active one.
    Scene* creationScene() const { return building_ ? building_ : active_.get(); }
    void OnComponentAttached(Component* c);
    void RefreshLive(MonoBehaviour* b);
    void ScheduleDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void MoveToPersistent(GameObject* obj);
    detail::InvokeScheduler& invokes() { return invokes_; }
    detail::RoutineScheduler& routines() { return routines_; }

    // Each running behaviour of the loaded scenes, taken before the first call so calls may change them.
    void ForEachLiveBehaviour(const std::function<void(MonoBehaviour*)>& call);
    struct PendingDestroy {
        detail::TokenPtr target;
        double due;
    };

    void RunStarts();
    void RunFixedSteps();
    // Runs fn on the started, live behaviours of a call list; ones woken during the pass wait.
    template <typename Fn>
    static void ForEachLive(const std::vector<MonoBehaviour*>& list, Fn fn);
    void EndOfFrame();
    void ProcessDestroys();
    void ProcessSceneLoad();
    void StartScene(Scene& scene);
    void UnloadScene(std::unique_ptr<Scene>& scene);
    void Awaken(MonoBehaviour* b);
    void Teardown(GameObject* obj);
    void Teardown(MonoBehaviour* b);
    void CompactBehaviours();

    static Engine* instance_;

    // A small number per system type, so that a system once found is found again without a search.
    template <typename T>
    static size_t SystemSlot() {
        static const size_t slot = systemSlotCount_++;
        return slot;
    }
    static inline std::atomic<size_t> systemSlotCount_{0};

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemBySlot_;  // by SystemSlot, filled as systems are asked for
    struct SceneEntry {
        std::string name;
        SceneManager::Builder builder;
    };
    std::vector<SceneEntry> sceneList_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> templates_;
    Scene* building_ = nullptr;
    int pendingLoad_ = -1;
    std::shared_ptr<AsyncOperation> pendingOperation_;

    // Awoken behaviours in the order they woke, one list per frame call they override.
    std::vector<MonoBehaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
    std::vector<MonoBehaviour*> awaitingStart_;
    std::vector<MonoBehaviour*> startPass_;  // the ones RunStarts is going through
    bool startDue_ = false;                  // one waiting for its Start has come live since the last pass
    bool behavioursDirty_ = false;
    detail::InvokeScheduler invokes_;
    detail::RoutineScheduler routines_;
    std::vector<PendingDestroy> destroys_;
    double fixedAccumulator_ = 0.0;
    double time_ = 0.0, unscaledTime_ = 0.0, fixedTime_ = 0.0;
    double sceneRealTime_ = 0.0;  // real seconds since the active scene was loaded
    bool quitRequested_ = false;
};

}  // namespace stel
