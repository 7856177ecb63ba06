/*
 * Follows scene loads from request to result. A load is only requested by LoadScene or
 * LoadSceneAsync; the next Tick drops the old scene's objects, runs the registered builder and
 * then wakes what it built. Marker records its wakes and destructions in static counters, which
 * can still be read after the components themselves are gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"

namespace stel {
namespace {

struct Marker : MonoBehaviour {
    static inline int awakened = 0;
    static inline int destroyed = 0;
    int wired = 0;
    // Starting at -1 tells a component that never woke from one that woke before being wired,
    // which would record 0.
    int seenAtAwake = -1;
    void Awake() override {
        ++awakened;
        seenAtAwake = wired;
    }
    void OnDestroy() override { ++destroyed; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters are static and outlast each test's engine, so they must be cleared before
        // every test.
        Marker::awakened = Marker::destroyed = 0;
        // The order of registration sets the build index: Splash becomes 0 and UIScene becomes 1.
        SceneManager::AddScene("Splash", [](Scene&) { GameObject::Create("splash"); });
        SceneManager::AddScene("UIScene", [](Scene&) {
            auto* m = GameObject::Create("menu")->AddComponent<Marker>();
            m->wired = 42;  // set by the builder before the scene wakes
        });
    }
    Engine engine;
};

TEST_F(SceneTest, LoadsByNameInAnyLetterCaseAndByPosition) {
    SceneManager::LoadScene("UIscene");
    engine.Tick(0.016f);
    ASSERT_EQ(SceneManager::GetActiveScene()->name(), "UIScene");
    EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
    SceneManager::LoadScene(0);
    engine.Tick(0.016f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Splash");
    // Leaving UIScene destroys the menu object, and its marker with it.
    EXPECT_EQ(Marker::destroyed, 1);
}

TEST_F(SceneTest, BuilderWiresObjectsBeforeTheyWake) {
    auto op = SceneManager::LoadSceneAsync("UIScene");
    EXPECT_FALSE(op->isDone);
    engine.Tick(0.016f);
    EXPECT_TRUE(op->isDone);
    auto* m = GameObject::Find("menu")->GetComponent<Marker>();
    EXPECT_EQ(m->seenAtAwake, 42);
}

TEST_F(SceneTest, PersistentObjectsSurviveLoads) {
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Marker>();
    Object::DontDestroyOnLoad(keeper);
    GameObject::Create("local");
    SceneManager::LoadScene("Splash");
    engine.Tick(0.016f);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(GameObject::Find("local"), nullptr);
    // The keeper's marker is the only one here, so a zero count shows it was carried over and not
    // destroyed.
    EXPECT_EQ(Marker::destroyed, 0);
}

// A load that cannot happen is a logged failure, never reported as done, by name or by position.
TEST_F(SceneTest, UnknownSceneIsAFailureAndTheCurrentStays) {
    GameObject::Create("here");
    // Must exist before the loads are requested, so that it catches their messages whenever they
    // are logged.
    LogCapture log;
    auto byName = SceneManager::LoadSceneAsync("Nowhere");
    auto byIndex = SceneManager::LoadSceneAsync(7);
    engine.Tick(0.016f);
    for (const auto& op : {byName, byIndex}) {
        EXPECT_TRUE(op->failed);
        EXPECT_FALSE(op->isDone);
    }
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded"));
    EXPECT_TRUE(log.Contains("Scene with build index 7 couldn't be loaded"));
    EXPECT_NE(GameObject::Find("here"), nullptr);
}

}  // namespace
}  // namespace stel
