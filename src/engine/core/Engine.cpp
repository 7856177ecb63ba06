/*
 * Runs the game frame by frame: each tick moves the clocks, then calls starts, fixed steps,
 * updates, invokes, routines and late updates, and leaves destruction and scene changes to the end
 * of the frame. A behaviour enters the call lists once, when it awakens, and its live flag,
 * recomputed by RefreshLive, decides whether it is called. Teardown blanks list entries instead of
 * erasing them, so a pass under way keeps its indices, and compaction removes the blanks later.
 * One active scene is replaced by loads, while the persistent scene lasts as long as the engine.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace stel {

Engine* Engine::instance_ = nullptr;

namespace {
// Compares without regard to case. The size check comes first because std::equal reads b for the
// whole length of a; the casts are needed because tolower is undefined for negative char values.
bool SameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Breadth first: the list grows while it is walked, so a parent stands before its descendants.
// DestroyNow relies on this when it goes through the list backwards.
std::vector<GameObject*> SubtreeOf(GameObject* root) {
    std::vector<GameObject*> out{root};
    for (size_t i = 0; i < out.size(); ++i)
        for (Transform* child : out[i]->transform()->children())
            out.push_back(child->gameObject());
    return out;
}
}  // namespace

Engine::Engine()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      templates_(std::make_unique<Scene>("Templates", -1)) {
    // Scenes loaded later are marked running by StartScene; the first active scene and the
    // persistent one are marked here. The templates scene is not, and RefreshLive keeps behaviours
    // in a scene that is not running from going live.
    instance_ = this;
    Time::Reset();
    active_ = std::make_unique<Scene>("Untitled", -1);
    active_->running_ = true;
    persistent_->running_ = true;
}

Engine::~Engine() {
    // The scenes go first, while the routines, invokes and systems still exist, because tearing
    // down behaviours uses the first two and runs OnDisable and OnDestroy. The instance pointer is
    // cleared last, so it stays valid during those callbacks.
    UnloadScene(active_);
    UnloadScene(persistent_);
    routines_.Clear();
    invokes_.Clear();
    templates_.reset();
    systemBySlot_.clear();
    systems_.clear();
    instance_ = nullptr;
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    // There is no active scene between the unload of the old one and the end of the new one's
    // builder.
    if (active_) out.push_back(active_.get());
    out.push_back(persistent_.get());
    return out;
}

void Engine::ApplicationQuit() {
    ForEachLiveBehaviour([](MonoBehaviour* b) { b->OnApplicationQuit(); });
}

void Engine::ApplicationPause(bool paused) {
    ForEachLiveBehaviour([paused](MonoBehaviour* b) { b->OnApplicationPause(paused); });
}

void Engine::ForEachLiveBehaviour(const std::function<void(MonoBehaviour*)>& call) {
    // Collects references before calling anything, since a callback may create or destroy objects.
    // One destroyed meanwhile is skipped, but one merely disabled meanwhile is still called.
    std::vector<Ref<MonoBehaviour>> live;
    for (Scene* scene : loadedScenes())
        for (auto& go : scene->objects())
            for (auto* b : go->GetComponents<MonoBehaviour>())
                if (b->isActiveAndEnabled()) live.emplace_back(b);
    for (auto& b : live)
        if (b) call(b.get());
}

// ---- frame loop -------------------------------------------------------------------------------

void Engine::Tick(float realSeconds) {
    realSeconds = std::max(realSeconds, 0.0f);
    // Only scaled time is capped. With a cap of 0.1 and a time scale of 0.5, a frame of 0.3
    // seconds moves time_ by 0.05 and unscaledTime_ by the full 0.3.
    float dt = std::min(realSeconds, Time::maximumDeltaTime) * Time::timeScale;
    time_ += dt;
    unscaledTime_ += realSeconds;
    sceneRealTime_ += realSeconds;
    ++Time::frameCount;
    Time::deltaTime = dt;
    Time::unscaledDeltaTime = realSeconds;
    Time::time = static_cast<float>(time_);
    Time::unscaledTime = static_cast<float>(unscaledTime_);
    Time::realtimeSinceStartup = Time::unscaledTime;
    Time::realtimeSinceLevelLoad = static_cast<float>(sceneRealTime_);

    MainThreadDispatcher::Drain();
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->FrameStart();
    RunStarts();
    RunFixedSteps();
    // The fixed steps overwrite deltaTime with their own length, so the frame's value is put back
    // before Update reads it.
    Time::deltaTime = dt;
    ForEachLive(updaters_, [](MonoBehaviour* b) { b->Update(); });
    invokes_.Run(time_);
    routines_.Run(time_, unscaledTime_);
    ForEachLive(lateUpdaters_, [](MonoBehaviour* b) { b->LateUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->FrameEnd();
    EndOfFrame();
}

// Ticks a rounded number of equal frames, so 1.5 seconds at 30 fps is 45 ticks; a quit request
// ends the run early.
void Engine::RunFor(float seconds, float fps) {
    int frames = static_cast<int>(std::lround(seconds * fps));
    for (int i = 0; i < frames && !quitRequested_; ++i)
        Tick(1.0f / fps);
}

bool Engine::RunUntil(const std::function<bool()>& condition, float maxSeconds, float fps) {
    int frames = static_cast<int>(std::lround(maxSeconds * fps));
    for (int i = 0; i < frames && !quitRequested_; ++i) {
        if (condition()) return true;
        Tick(1.0f / fps);
    }
    // Checked once more so that a condition met by the last tick counts, and so that zero frames
    // still give an answer.
    return condition();
}

void Engine::RunStarts() {
    // Disabled ones keep waiting; ones woken by a Start wait for the next frame. Hidden panels keep
    // theirs waiting for the whole match, so the list is gone through only once one may be due.
    if (!startDue_) return;
    startDue_ = false;
    // After the swap awaitingStart_ is empty and collects whatever awakens during this pass.
    // startPass_ is a member so that Teardown can blank entries in it while the loop runs.
    startPass_.swap(awaitingStart_);
    for (size_t i = 0; i < startPass_.size(); ++i) {
        MonoBehaviour* b = startPass_[i];
        if (!b || b->destroyed_) continue;
        if (!b->live_) {
            // Goes back to waiting; RefreshLive raises startDue_ again once it becomes live.
            awaitingStart_.push_back(b);
            continue;
        }
        b->started_ = true;
        b->Start();
    }
    startPass_.clear();
}

// Spends the frame's scaled time in whole steps and carries the rest over. With a step of 0.02, a
// frame of 0.05 runs two steps and leaves 0.01 for the next. The small tolerance keeps rounding
// error from delaying a step that is due, and a time scale of 0 adds nothing.
void Engine::RunFixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    const double step = Time::fixedDeltaTime;
    while (fixedAccumulator_ >= step - 1e-9) {
        fixedAccumulator_ -= step;
        fixedTime_ += step;
        Time::fixedTime = static_cast<float>(fixedTime_);
        Time::deltaTime = Time::fixedDeltaTime;
        ForEachLive(fixedUpdaters_, [](MonoBehaviour* b) { b->FixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep(Time::fixedDeltaTime);
    }
}

template <typename Fn>
void Engine::ForEachLive(const std::vector<MonoBehaviour*>& list, Fn fn) {
    // The count is taken up front, so behaviours added during the pass wait for the next one.
    // Access is by index because such additions can reallocate the list.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        MonoBehaviour* b = list[i];
        if (b && b->live_ && b->started_) fn(b);
    }
}

// Destroys run first, since they cancel invokes and stop routines that the two compactions follow.
// The scene load comes after them, when none of the frame's callbacks is still running over the
// old scene's objects.
void Engine::EndOfFrame() {
    ProcessDestroys();
    invokes_.Compact();
    routines_.Compact();
    ProcessSceneLoad();
    CompactBehaviours();
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_, &awaitingStart_})
        std::erase(*list, nullptr);
    behavioursDirty_ = false;
}

// ---- lifecycle --------------------------------------------------------------------------------

void Engine::OnComponentAttached(Component* c) {
    auto* b = dynamic_cast<MonoBehaviour*>(c);
    if (!b) return;
    if (b->gameObject()->activeInHierarchy() && !b->awoken_)
        Awaken(b);
    else
        RefreshLive(b);
}

// The flag is set before Awake so that a nested activation cannot awaken the behaviour twice. It
// joins only the lists its calls_ bits ask for, and RefreshLive runs after Awake, so OnEnable
// follows Awake and respects a change Awake made to the enabled flag.
void Engine::Awaken(MonoBehaviour* b) {
    b->awoken_ = true;
    awaitingStart_.push_back(b);
    if (b->calls_ & MonoBehaviour::kFixedUpdate) fixedUpdaters_.push_back(b);
    if (b->calls_ & MonoBehaviour::kUpdate) updaters_.push_back(b);
    if (b->calls_ & MonoBehaviour::kLateUpdate) lateUpdaters_.push_back(b);
    b->Awake();
    RefreshLive(b);
}

void Engine::RefreshLive(MonoBehaviour* b) {
    GameObject* go = b->gameObject();
    bool objectLive = go && go->activeInHierarchy() && go->scene() && go->scene()->running_;
    bool live = b->awoken_ && !b->destroyed_ && b->enabled() && objectLive;
    // Routines end when the object goes inactive or the behaviour is destroyed, but disabling the
    // behaviour alone leaves them running.
    if (!objectLive || b->destroyed_) routines_.Stop(b, 0);
    if (live == b->live_) return;
    // Stored before the callback, so a nested call that finds the same state returns without a
    // second OnEnable or OnDisable.
    b->live_ = live;
    if (live && !b->started_) startDue_ = true;
    if (live)
        b->OnEnable();
    else
        b->OnDisable();
}

void Engine::Teardown(MonoBehaviour* b) {
    if (b->destroyed_) return;
    // Marking it destroyed first makes RefreshLive turn it off, so a live behaviour gets OnDisable
    // before OnDestroy. One that never awoke gets neither and is in none of the lists.
    b->destroyed_ = true;
    RefreshLive(b);
    invokes_.Cancel(b, nullptr);
    if (b->awoken_) {
        b->OnDestroy();
        for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_, &awaitingStart_, &startPass_})
            std::replace(list->begin(), list->end(), b, static_cast<MonoBehaviour*>(nullptr));
        behavioursDirty_ = true;
    }
}

void Engine::Teardown(GameObject* obj) {
    for (GameObject* go : SubtreeOf(obj)) {
        go->destroying_ = true;
        for (auto* b : go->GetComponents<MonoBehaviour>())
            Teardown(b);
    }
}

void Engine::ScheduleDestroy(Object* obj, float delay) {
    // Holds the object's token, not its pointer, so an object that dies earlier by another route
    // is noticed. The delay counts in scaled time and stands still at time scale 0.
    destroys_.push_back({obj->Token(), time_ + delay});
}

void Engine::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        // Already being torn down, for instance when one of its own OnDestroy callbacks destroys
        // it again.
        if (go->destroying_) return;
        Teardown(go);
        auto subtree = SubtreeOf(go);
        go->transform()->DetachFromParent();
        Scene* scene = go->scene();
        // Children first, so no child outlives the transform it points at.
        for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
            scene->Release(*it).reset();
        return;
    }
    auto* c = dynamic_cast<Component*>(obj);
    if (!c || !c->gameObject()) return;
    if (c == c->gameObject()->transform()) {
        Debug::LogError("Destroying the transform component is not permitted; destroy the game object.");
        return;
    }
    if (auto* b = dynamic_cast<MonoBehaviour*>(c)) Teardown(b);
    c->gameObject()->RemoveComponent(c);
}

void Engine::ProcessDestroys() {
    // Each round may schedule more, which wait for their own time.
    while (true) {
        std::vector<detail::TokenPtr> due;
        // Due entries leave the list before any is destroyed, because callbacks may add to
        // destroys_. One scheduled without delay from OnDestroy is taken in the next round, still
        // within this frame.
        std::erase_if(destroys_, [&](const PendingDestroy& d) {
            if (!d.target->object) return true;
            if (d.due > time_ + 1e-9) return false;
            due.push_back(d.target);
            return true;
        });
        if (due.empty()) return;
        for (auto& token : due)
            if (token->object) DestroyNow(token->object);
    }
}

void Engine::MoveToPersistent(GameObject* root) {
    Scene* from = root->scene();
    if (!from || from == persistent_.get() || from == templates_.get()) return;
    for (GameObject* go : SubtreeOf(root))
        persistent_->Adopt(from->Release(go));
    if (!from->running_) return;
    for (GameObject* go : SubtreeOf(root))
        for (auto* b : go->GetComponents<MonoBehaviour>())
            RefreshLive(b);
}

// ---- scenes -----------------------------------------------------------------------------------

void Engine::AddScene(const std::string& name, SceneManager::Builder builder) {
    int existing = SceneIndex(name);
    // Adding a known name again replaces its builder and keeps its build index.
    if (existing >= 0)
        sceneList_[existing].builder = std::move(builder);
    else
        sceneList_.push_back({name, std::move(builder)});
}

int Engine::SceneIndex(const std::string& name) const {
    for (size_t i = 0; i < sceneList_.size(); ++i)
        if (SameName(sceneList_[i].name, name)) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AsyncOperation> Engine::RequestLoad(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        op->failed = true;
        return op;
    }
    // Only noted here; the swap happens at the end of a frame. A later request before then takes
    // this one's place, and progress stays at 0.9 until the scene has started.
    pendingLoad_ = buildIndex;
    pendingOperation_ = op;
    op->progress = 0.9f;
    return op;
}

void Engine::ProcessSceneLoad() {
    if (pendingLoad_ < 0 || (pendingOperation_ && !pendingOperation_->allowSceneActivation)) return;
    // Both are cleared before any callback runs, so a load requested while scenes change is kept
    // for the next frame's end.
    int index = std::exchange(pendingLoad_, -1);
    auto op = std::exchange(pendingOperation_, nullptr);
    for (size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->SceneUnloading();
    UnloadScene(active_);
    // A scene's clock and its fixed steps start afresh with it, so the scene plays out the same from its
    // first frame whenever it was loaded.
    sceneRealTime_ = 0.0;
    Time::realtimeSinceLevelLoad = 0.0f;
    fixedAccumulator_ = 0.0;
    auto scene = std::make_unique<Scene>(sceneList_[index].name, index);
    building_ = scene.get();
    if (sceneList_[index].builder) sceneList_[index].builder(*scene);
    building_ = nullptr;
    active_ = std::move(scene);
    StartScene(*active_);
    if (op) {
        op->progress = 1.0f;
        op->isDone = true;
    }
}

void Engine::StartScene(Scene& scene) {
    scene.running_ = true;
    // Walks a copy because Awake may add objects to the scene. Activity is tested at each object's
    // turn, so one switched off by an earlier Awake is passed over.
    std::vector<GameObject*> snapshot;
    for (auto& go : scene.objects())
        snapshot.push_back(go.get());
    for (GameObject* go : snapshot) {
        if (!go->activeInHierarchy()) continue;
        for (auto* b : go->GetComponents<MonoBehaviour>())
            if (!b->awoken_) Awaken(b);
    }
}

void Engine::UnloadScene(std::unique_ptr<Scene>& scene) {
    if (!scene) return;
    std::vector<GameObject*> roots = scene->GetRootGameObjects();
    // Every root is torn down before any object is freed, so the callbacks can still reach other
    // objects of the scene.
    for (GameObject* root : roots)
        Teardown(root);
    scene->running_ = false;
    scene.reset();
    CompactBehaviours();
}

}  // namespace stel
