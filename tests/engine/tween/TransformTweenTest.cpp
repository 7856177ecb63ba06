/*
 * Plays transform tweens on live objects and steps the engine by hand in frames of 0.02 s, so
 * elapsed time is the frame count times 0.02. The clock is reset before the engine is built, and
 * the transform or the runner's count is then checked after a known number of ticks.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenRunner.h"

namespace stel {
namespace {

TEST(TransformTweenTest, ScaleFromGrowsBackToTheScaleItHad) {
    Time::Reset();
    Engine engine;
    Transform* t = GameObject::Create("badge")->transform();
    t->SetLocalScale({2, 2, 1});
    TransformTween::ScaleFrom(t, {0, 0, 1}, 1.0f, EaseType::easeInOutExpo);
    // The start value is applied at once, before a tick; the scale held at the call becomes the
    // target.
    EXPECT_EQ(t->localScale(), (Vector3{0, 0, 1}));
    for (int i = 0; i < 25; ++i)
        engine.Tick(0.02f);
    float eased = Ease::Evaluate(EaseType::easeInOutExpo, 0.5f);
    // 25 frames are 0.5 s, half the run, and x spans 0 to 2.
    EXPECT_NEAR(t->localScale().x, 2 * eased, 1e-3f);
    for (int i = 0; i < 25; ++i)
        engine.Tick(0.02f);
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 1}));
}

TEST(TransformTweenTest, MoveEndsWithItsObject) {
    Time::Reset();
    Engine engine;
    GameObject* go = GameObject::Create("arrow");
    TransformTween::MoveLocalTo(go->transform(), {10, 0, 0}, 1.0f);
    for (int i = 0; i < 10; ++i)
        engine.Tick(0.02f);
    // 10 frames are 0.2 s of a one-second move over 10 units, so x is 2.
    EXPECT_NEAR(go->transform()->localPosition().x, 2.0f, 1e-3f);
    Object::Destroy(go);
    for (int i = 0; i < 50; ++i)
        engine.Tick(0.02f);  // no step reaches the destroyed transform
    EXPECT_EQ(engine.GetSystem<TweenRunner>().count(), 0);
}

}  // namespace
}  // namespace stel
