#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

namespace stel {
namespace {

std::vector<std::string> journal;

struct Recorder : MonoBehaviour {
    // AddComponent is given no label and Awake runs before it returns, so the label has to be
    // waiting here when the component is built.
    static inline std::string nextLabel;
    std::string label = nextLabel;
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void FixedUpdate() override { journal.push_back(label + ".FixedUpdate"); }
    void Update() override { journal.push_back(label + ".Update"); }
    void LateUpdate() override { journal.push_back(label + ".LateUpdate"); }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

// In its Update it activates one object and destroys another.
struct Switcher : MonoBehaviour {
    GameObject* toActivate = nullptr;
    GameObject* toDestroy = nullptr;
    bool armed = false;
    void Update() override {
        journal.push_back("switch.Update");
        // Reads the flag and clears it in one step, so each arming acts once, while the journal
        // line above is written on every update.
        if (!std::exchange(armed, false)) return;
        toActivate->SetActive(true);
        Destroy(toDestroy);
    }
};

Recorder* AddRecorder(GameObject* go, const std::string& label) {
    Recorder::nextLabel = label;
    return go->AddComponent<Recorder>();
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    Engine engine;
};

TEST_F(LifecycleTest, RunsEachStageInOrderAcrossFrames) {
    GameObject* go = GameObject::Create("a");
    AddRecorder(go, "a");
    // Adding to an active object calls Awake and OnEnable at once; Start waits for the next tick.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    journal.clear();
    // A 20 ms frame is long enough for one fixed step, which comes after Start and before Update.
    engine.Tick(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    journal.clear();
    // Destroy only marks the object: it still gets this frame's Update and LateUpdate, then
    // OnDisable before OnDestroy.
    Object::Destroy(go);
    engine.Tick(0.01f);  // no fixed step in a 10 ms frame
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ChangesMadeMidFrameTakeEffectAtSafePoints) {
    GameObject* sleeper = GameObject::Create("sleeper");
    // Must come before the recorder is added, or Awake would run right away instead of during the
    // switch's Update.
    sleeper->SetActive(false);
    AddRecorder(sleeper, "sleeper");
    GameObject* victim = GameObject::Create("victim");
    AddRecorder(victim, "victim");
    GameObject* driver = GameObject::Create("driver");
    auto* sw = driver->AddComponent<Switcher>();
    sw->toActivate = sleeper;
    sw->toDestroy = victim;
    engine.Tick(0.005f);  // everyone starts; short frames keep fixed steps out of the way
    journal.clear();

    sw->armed = true;
    engine.Tick(0.005f);
    // The sleeper wakes at once but waits for the next frame to start and update; the victim goes at
    // the end of the frame, after it has had this frame's calls.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"victim.Update", "switch.Update", "sleeper.Awake", "sleeper.OnEnable",
                                        "victim.LateUpdate", "victim.OnDisable", "victim.OnDestroy"}));
    journal.clear();
    // The sleeper got its recorder before the switch was made, yet it updates after the switch,
    // because it woke later.
    engine.Tick(0.005f);
    EXPECT_EQ(journal, (std::vector<std::string>{"sleeper.Start", "switch.Update", "sleeper.Update",
                                                 "sleeper.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesItsChildrenAndBack) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform());
    AddRecorder(child, "child");
    journal.clear();
    parent->SetActive(false);
    // activeSelf is the child's own setting and stays true; activeInHierarchy also needs the
    // parent to be active. The child is told of both changes but not woken a second time.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourGetsNoUpdatesButStaysAwake) {
    GameObject* go = GameObject::Create("a");
    auto* r = AddRecorder(go, "a");
    // Switched off before the first tick, so Start has not run yet. It comes in the first frame
    // after enabling, while Awake is not repeated.
    r->SetEnabled(false);
    journal.clear();
    engine.Tick(0.02f);
    EXPECT_TRUE(journal.empty());
    r->SetEnabled(true);
    engine.Tick(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Behaviours of hidden panels wait for their Start through whole matches; the one that comes live still
// starts the next frame, and one switched on and off again between two frames does not.
TEST_F(LifecycleTest, ABehaviourDisabledForManyFramesStartsTheFrameAfterItComesLive) {
    GameObject* go = GameObject::Create("a");
    auto* r = AddRecorder(go, "a");
    r->SetEnabled(false);
    for (int i = 0; i < 5; ++i)
        engine.Tick(0.01f);
    journal.clear();
    r->SetEnabled(true);
    r->SetEnabled(false);
    engine.Tick(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.OnDisable"}));
    journal.clear();
    r->SetEnabled(true);
    engine.Tick(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// In its Start it destroys another object at once.
struct StartDestroyer : MonoBehaviour {
    GameObject* victim = nullptr;
    void Start() override {
        journal.push_back("destroyer.Start");
        DestroyImmediate(victim);
    }
};

// One destroyed by an earlier Start of the same frame is gone: it neither starts nor is read again.
TEST_F(LifecycleTest, ABehaviourDestroyedByAnotherStartNeverStarts) {
    GameObject* victim = GameObject::Create("victim");
    GameObject::Create("destroyer")->AddComponent<StartDestroyer>()->victim = victim;
    AddRecorder(victim, "victim");
    journal.clear();
    engine.Tick(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroyer.Start", "victim.OnDisable", "victim.OnDestroy"}));
    journal.clear();
    engine.Tick(0.02f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsInScaledTime) {
    GameObject* go = GameObject::Create("a");
    Object::Destroy(go, 1.0f);
    Time::timeScale = 0.5f;
    // At half time scale a delay of 1 s takes 2 s of real time: 1.9 s counts as 0.95, and the next
    // 0.2 s brings it to 1.05.
    engine.RunFor(1.9f);
    EXPECT_NE(GameObject::Find("a"), nullptr);
    engine.RunFor(0.2f);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
}

}  // namespace
}  // namespace stel
