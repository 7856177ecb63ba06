/*
 * Tests delayed calls, coroutines, fixed steps and work handed over from other threads, as the
 * engine's frames drive them. Timed records what ran and at which unscaled time, so a test can
 * slow Time::timeScale and still measure the delay in real frame time. RunFor plays a stretch of
 * unscaled time, with its second argument as frames per second, and Tick plays a single frame. The
 * last test builds its own Engine, because it has to look at what is left after the engine has
 * ended.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"

#include <thread>

namespace stel {
namespace {

struct Timed : MonoBehaviour {
    std::vector<std::pair<std::string, float>> fired;
    // Unscaled time is stored on purpose: in scaled time a call at half speed would seem to fire
    // after its plain delay.
    void Mark(const std::string& what) { fired.push_back({what, Time::unscaledTime}); }

    Routine Scaled() {
        co_await Wait(1.0f);
        Mark("scaled");
    }
    Routine Realtime() {
        co_await WaitRealtime(1.0f);
        Mark("real");
    }
    // Has no end of its own, so any stop seen in a test comes from outside. The await hands
    // control back once per frame.
    Routine Forever() {
        while (true) {
            co_await NextFrame();
            Mark("tick");
        }
    }
    Routine Inner() {
        co_await Wait(0.5f);
        Mark("inner");
    }
    Routine Outer() {
        co_await Inner();
        Mark("outer");
    }
};

class TimingTest : public ::testing::Test {
protected:
    Engine engine;
    // Must stay below engine: members are initialised in the order they are declared, and creating
    // the object needs a running engine.
    Timed* timed = GameObject::Create("timed")->AddComponent<Timed>();
};

TEST_F(TimingTest, NamedCallAtHalfSpeedFiresAfterTwiceItsDelay) {
    Time::timeScale = 0.5f;
    timed->Invoke("ShowHitScore", 0.25f, [&] { timed->Mark("ShowHitScore"); });
    // At half speed a delay of 0.25 s takes 0.5 s of unscaled time. This run stops just short at
    // 0.48 s, and the next one passes it at 0.51 s.
    engine.RunFor(0.48f, 100.0f);
    EXPECT_TRUE(timed->fired.empty());
    EXPECT_TRUE(timed->IsInvoking("ShowHitScore"));
    engine.RunFor(0.03f, 100.0f);
    ASSERT_EQ(timed->fired.size(), 1u);
    // A call can fire only on a frame, so the tolerance is slightly more than one frame of 10 ms.
    EXPECT_NEAR(timed->fired[0].second, 0.5f, 0.011f);
    EXPECT_FALSE(timed->IsInvoking("ShowHitScore"));
}

TEST_F(TimingTest, CancelInvokeByNameCancelsOnlyThatName) {
    timed->Invoke("A", 0.1f, [&] { timed->Mark("A"); });
    timed->Invoke("B", 0.1f, [&] { timed->Mark("B"); });
    timed->CancelInvoke("A");
    EXPECT_FALSE(timed->IsInvoking("A"));
    EXPECT_TRUE(timed->IsInvoking("B"));
    // Runs past the 0.1 s delay that both calls share, so only the cancelling can explain why A is
    // absent.
    engine.RunFor(0.2f);
    ASSERT_EQ(timed->fired.size(), 1u);
    EXPECT_EQ(timed->fired[0].first, "B");
}

TEST_F(TimingTest, RepeatingCallKeepsItsRateUntilCancelled) {
    timed->InvokeRepeating("Tick", 0.0f, 0.5f, [&] { timed->Mark("Tick"); });
    engine.RunFor(1.26f, 100.0f);
    EXPECT_EQ(timed->fired.size(), 3u);  // at 0, 0.5 and 1.0
    timed->CancelInvoke();
    // Left alone, the call would have fired again at 1.5 and 2.0 s within this run.
    engine.RunFor(1.0f);
    EXPECT_EQ(timed->fired.size(), 3u);
}

TEST_F(TimingTest, RoutineWaitsInScaledOrRealTime) {
    Time::timeScale = 0.5f;
    // Started first but ends last: one scaled second takes two unscaled seconds at half speed.
    timed->StartCoroutine(timed->Scaled());
    timed->StartCoroutine(timed->Realtime());
    engine.RunFor(2.1f, 100.0f);
    ASSERT_EQ(timed->fired.size(), 2u);
    EXPECT_EQ(timed->fired[0].first, "real");
    EXPECT_NEAR(timed->fired[0].second, 1.0f, 0.011f);
    EXPECT_EQ(timed->fired[1].first, "scaled");
    EXPECT_NEAR(timed->fired[1].second, 2.0f, 0.011f);
}

TEST_F(TimingTest, AwaitedRoutineRunsToItsEndFirst) {
    timed->StartCoroutine(timed->Outer());
    engine.RunFor(0.6f);
    ASSERT_EQ(timed->fired.size(), 2u);
    EXPECT_EQ(timed->fired[0].first, "inner");
    EXPECT_EQ(timed->fired[1].first, "outer");
}

TEST_F(TimingTest, RoutineEndsWhenItsObjectIsDeactivated) {
    timed->StartCoroutine(timed->Forever());
    engine.RunFor(0.05f, 100.0f);
    size_t before = timed->fired.size();
    // 0.05 s at 100 frames per second is five frames, each with one mark.
    EXPECT_EQ(before, 5u);
    // Switched off and on with no frame between, so the routine must end at the deactivation
    // itself and not merely be skipped while the object is inactive.
    timed->gameObject()->SetActive(false);
    timed->gameObject()->SetActive(true);
    engine.RunFor(0.1f, 100.0f);
    EXPECT_EQ(timed->fired.size(), before);
}

TEST_F(TimingTest, RoutineAndCallsEndWithDestroyedObject) {
    int later = 0;
    timed->StartCoroutine(timed->Forever());  // resuming it after the object is gone would touch freed memory
    timed->Invoke("Later", 0.5f, [&] { ++later; });
    // Taken before the object is destroyed, since timed itself dangles afterwards and must not be
    // read again.
    Ref<Timed> ref = timed;
    Object::Destroy(timed->gameObject());
    engine.RunFor(1.0f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(later, 0);
    // The call has left the engine's list altogether, not just failed to fire.
    EXPECT_EQ(engine.pendingInvokeCount(), 0);
}

TEST_F(TimingTest, FixedStepsFollowScaledTime) {
    struct Stepper : MonoBehaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* s = GameObject::Create("s")->AddComponent<Stepper>();
    engine.RunFor(1.0f, 50.0f);
    EXPECT_EQ(s->steps, 50);
    Time::timeScale = 0.5f;
    engine.RunFor(1.0f, 50.0f);
    // One second at half speed holds 0.5 s of scaled time, which adds 25 steps of 0.02 s to the
    // first 50.
    EXPECT_EQ(s->steps, 75);
}

TEST_F(TimingTest, WorkFromAnotherThreadRunsOnTheNextFrame) {
    int ran = 0;
    std::thread worker([&] { MainThreadDispatcher::Enqueue([&] { ++ran; }); });
    // Joining first makes sure the work is queued before ran is read; that it is still 0 shows the
    // worker did not run it.
    worker.join();
    EXPECT_EQ(ran, 0);
    engine.Tick(0.016f);
    EXPECT_EQ(ran, 1);
}

// Frames with nothing queued take no lock; work queued after them, or by queued work, is still run.
TEST_F(TimingTest, WorkQueuedAfterEmptyFramesOrByQueuedWorkRunsOnce) {
    std::vector<int> ran;
    engine.Tick(0.016f);
    MainThreadDispatcher::Enqueue([&] {
        ran.push_back(1);
        // Queued while the queue is being worked off, so it has to wait for the next frame: the
        // first Tick leaves only 1 in the list.
        MainThreadDispatcher::Enqueue([&] { ran.push_back(2); });
    });
    engine.Tick(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    engine.Tick(0.016f);
    // One frame more than needed, to show that the second piece of work is not run again.
    engine.Tick(0.016f);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
}

}  // namespace
}  // namespace stel

namespace stel {
namespace {

// Lives inside the routine's frame, so the count rises when that frame is destroyed, whether the
// routine finished or not.
struct Counted {
    int* count;
    ~Counted() { ++*count; }
};

struct Waiter : MonoBehaviour {
    int* freed = nullptr;
    Routine WaitForever() {
        Counted c{freed};
        // The condition never holds, so the routine cannot reach its end and only the engine can
        // free it.
        co_await WaitUntil([] { return false; });
    }
};

TEST(RoutineShutdownTest, RoutineStillWaitingWhenTheEngineEndsIsFreed) {
    // Declared outside the inner scope because the destructor writes to it while the engine is
    // shutting down.
    int freed = 0;
    {
        Engine engine;
        auto* w = GameObject::Create("w")->AddComponent<Waiter>();
        w->freed = &freed;
        w->StartCoroutine(w->WaitForever());
        engine.RunFor(0.1f);
        EXPECT_EQ(freed, 0);
    }
    EXPECT_EQ(freed, 1);
}

}  // namespace
}  // namespace stel
