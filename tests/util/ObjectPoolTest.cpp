/*
 * Tests a pool that buffers inactive copies of its templates, hands them out by template name and
 * takes them back. The fixture sets up the pool and ticks once, so each test starts with full
 * buffers. From there the tests follow a copy out of the container and back, and look at what
 * happens when a buffer runs dry. They read the pool's own lists to confirm what it holds.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "util/ObjectPool.h"

namespace stel {
namespace {

class ObjectPoolTest : public ::testing::Test {
public:
    // A pool of "Bullet" (2 buffered), "Spark" (1) and "Smoke" (beyond amountToBuffer: the default 3).
    ObjectPoolTest() {
        pool = GameObject::Create("pool")->AddComponent<ObjectPool>();
        for (const char* name : {"Bullet", "Spark", "Smoke"})
            pool->objectTemplates.push_back(GameObject::CreateTemplate(name));
        pool->amountToBuffer = {2, 1};
        // The templates and amounts must be in place before this tick, because the buffers are
        // filled from them by the time it ends.
        engine.Tick(0.02f);
    }
    Engine engine;
    ObjectPool* pool;
};

TEST_F(ObjectPoolTest, BuffersCopiesPerTemplateUnderTheContainer) {
    EXPECT_EQ(ObjectPool::instance.get(), pool);
    ASSERT_TRUE(pool->containerObject);
    EXPECT_EQ(pool->containerObject->name, "ObjectPool");
    // The outer list runs parallel to objectTemplates: index 0 is Bullet, 1 is Spark and 2 is
    // Smoke.
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    EXPECT_EQ(pool->pooledObjects[0].size(), 2u);
    EXPECT_EQ(pool->pooledObjects[1].size(), 1u);
    EXPECT_EQ(pool->pooledObjects[2].size(), 3u);
    for (const Ref<GameObject>& copy : pool->pooledObjects[2]) {
        EXPECT_EQ(copy->name, "Smoke");
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform()->parent(), pool->containerObject->transform());
    }
}

TEST_F(ObjectPoolTest, HandsOutCopiesInTheOrderTheyWerePooled) {
    GameObject* first = pool->GetObjectForType("Bullet", true);
    GameObject* second = pool->GetObjectForType("Bullet", true);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(pool->GetObjectForType("Bullet", true), nullptr);  // only pooled: none left

    // Returned in reverse, so the queue is now second, first. Taking from the front gives second;
    // a stack would give first.
    pool->PoolObject(second);
    pool->PoolObject(first);
    EXPECT_EQ(pool->GetObjectForType("Bullet", true), second);
    EXPECT_EQ(pool->GetObjectForType("Bullet", true), first);
}

TEST_F(ObjectPoolTest, AnEmptyPoolMakesAFreshCopyThatItDoesNotKeep) {
    // Takes the single buffered Spark, so the next call has to make a new one.
    pool->GetObjectForType("Spark", false);
    GameObject* fresh = pool->GetObjectForType("Spark", false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(fresh->name, "Spark(Clone)");
    pool->PoolObject(fresh);  // its name matches no template
    EXPECT_FALSE(fresh->activeSelf());
    EXPECT_TRUE(pool->pooledObjects[1].empty());
    // Permission to create a copy does not help when no template has the name.
    EXPECT_EQ(pool->GetObjectForType("Rocket", false), nullptr);
}

TEST_F(ObjectPoolTest, CopiesCanTakeAPlaceOrStayInactive) {
    GameObject* marker = GameObject::Create("muzzle");
    marker->transform()->SetPosition({1, 2, 3});
    marker->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* placed = pool->GetObjectForType("Smoke", true, marker->transform());
    EXPECT_EQ(placed->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_LT(Quaternion::Angle(placed->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);

    // Unlike GetObjectForType, this call leaves the copy inactive, though it still detaches it
    // from the container.
    GameObject* idle = pool->GetObjectForType2("Smoke", true);
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->activeSelf());
    EXPECT_EQ(idle->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace stel
