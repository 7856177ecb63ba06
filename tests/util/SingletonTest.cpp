/*
 * Tests three singleton bases through one small type each: one that lives with its scene, one that
 * survives a scene load and one that is found or created on request. The instance is static state
 * of each type, while the objects belong to the Engine of the test. Destruction and scene loads
 * are checked after a Tick.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "util/GenericSingletonClass.h"
#include "util/PersistentSingleton.h"
#include "util/Singleton.h"

namespace stel {
namespace {

struct Spawner : Singleton<Spawner> {};
struct Profile : PersistentSingleton<Profile> {};
struct AudioHub : GenericSingletonClass<AudioHub> {};

// Counts matches across the loaded scenes, so duplicates show up; each comparison adds 0 or 1.
int CountNamed(const std::string& name) {
    int n = 0;
    for (Scene* s : Engine::Get().loadedScenes())
        for (auto& go : s->objects())
            n += go->name == name;
    return n;
}

TEST(SingletonTest, TheFirstInstanceStaysAndALaterOneDestroysItsObject) {
    Engine engine;
    int raised = 0;
    auto id = Spawner::InstanceSet.AddListener([&] { ++raised; });
    auto* first = GameObject::Create("first")->AddComponent<Spawner>();
    GameObject::Create("second")->AddComponent<Spawner>();
    engine.Tick(0.02f);
    EXPECT_EQ(Spawner::s_Instance(), first);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
    // The rejected second instance must not raise the event.
    EXPECT_EQ(raised, 1);
    Object::Destroy(first->gameObject());
    engine.Tick(0.02f);
    EXPECT_FALSE(Spawner::s_InstanceExists());
    // InstanceSet is static and outlives this test, while the listener refers to the local
    // counter, so leaving it registered would let a later Spawner write to a dead variable.
    Spawner::InstanceSet.RemoveListener(id);
}

TEST(SingletonTest, APersistentInstanceOutlivesASceneLoad) {
    Engine engine;
    SceneManager::AddScene("Menu", [](Scene&) {});
    GameObject::Create("store")->AddComponent<Profile>();
    // Serves as the contrast: it goes away with its scene, which proves that the load really
    // happened.
    GameObject::Create("local")->AddComponent<Spawner>();
    SceneManager::LoadScene("Menu");
    engine.Tick(0.02f);
    EXPECT_TRUE(Profile::s_InstanceExists());
    EXPECT_FALSE(Spawner::s_InstanceExists());
}

TEST(SingletonTest, GenericInstanceIsMadeOnceNamedAfterItsType) {
    Engine engine;
    AudioHub* made = AudioHub::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(AudioHub::Instance(), made);
    EXPECT_EQ(made->gameObject()->name, "AudioHub");
    EXPECT_EQ(CountNamed("AudioHub"), 1);
    EXPECT_EQ(made->gameObject()->scene(), engine.persistentScene());
}

TEST(SingletonTest, GenericInstanceFindsOneAlreadyInTheScene) {
    Engine engine;
    SceneManager::AddScene("Menu", [](Scene&) { GameObject::Create("hub")->AddComponent<AudioHub>(); });
    SceneManager::LoadScene("Menu");
    engine.Tick(0.02f);
    // Clearing the static reference forces Instance() to search the scene, where it must find the
    // hub instead of making an object.
    AudioHub::instance = nullptr;  // as if nothing had asked yet
    EXPECT_EQ(AudioHub::Instance()->gameObject()->name, "hub");
    GameObject::Create("extra")->AddComponent<AudioHub>();
    engine.Tick(0.02f);
    // The extra object is removed because the hub already holds the place, and a count of 0 for
    // AudioHub shows that none was created.
    EXPECT_EQ(CountNamed("extra"), 0);
    EXPECT_EQ(CountNamed("AudioHub"), 0);
}

}  // namespace
}  // namespace stel
