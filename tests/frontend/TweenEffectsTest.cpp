// The scale tweens: GlideScale over the tween base, and the grow-in sample.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "frontend/GlideScale.h"
#include "frontend/ScaleSample.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Runs the two scale tweens over simulated time and checks the transform's scale at chosen
// moments, and for the glide its events as well. The fixture fills in the glide's fields while the
// object is inactive, so the tween begins on activation with all of them set. Each test makes its
// harness before any object, then advances time through it and reads the scale back.
struct GlideFixture {
    GameObject* obj = GameObject::Create("Glide");
    GlideScale* glide = nullptr;
    int starts = 0, completes = 0;
    explicit GlideFixture(bool isReverse) {
        obj->SetActive(false);
        glide = obj->AddComponent<GlideScale>();
        glide->tweenTime = 1.0f;
        glide->isReverse = isReverse;
        glide->reverseWaitTime = 2.0f;
        glide->valueFrom = {1, 1, 1};
        glide->valueTo = {3, 2, 1};
        glide->onStart.AddListener([this] { ++starts; });
        glide->onComplete.AddListener([this] { ++completes; });
        // Neither end of the tween, so an x near 1 after the first frame can only come from the
        // start.
        obj->transform()->SetLocalScale({9, 9, 9});
        obj->SetActive(true);
    }
};

TEST(GlideScale, ForwardRunScalesFromValueFromToValueToWithItsEvents) {
    testing::Harness h;
    GlideFixture f(false);
    h.Frame();
    EXPECT_EQ(f.starts, 1);
    EXPECT_LT(f.obj->transform()->localScale().x, 1.1f) << "the start sets the scale for value 0";
    h.RunFor(0.5f);
    // Half of the one-second run: x is 1 + 2 * 0.5 = 2 and y is 1 + 1 * 0.5 = 1.5; the tolerance
    // covers the frame already run.
    EXPECT_NEAR(f.obj->transform()->localScale().x, 2.0f, 0.1f);
    EXPECT_NEAR(f.obj->transform()->localScale().y, 1.5f, 0.1f);
    h.RunFor(0.6f);
    EXPECT_EQ(f.obj->transform()->localScale(), (Vector3{3, 2, 1}));
    EXPECT_EQ(f.completes, 1);
}

TEST(GlideScale, WithReverseOnlyTheBackwardRunRaisesEvents) {
    testing::Harness h;
    GlideFixture f(true);
    h.RunFor(1.2f);
    EXPECT_EQ(f.starts, 0);
    EXPECT_EQ(f.completes, 0);
    EXPECT_NEAR(f.obj->transform()->localScale().x, 3.0f, 1e-4f);
    // Now at 2.2 s: the 2 s wait counts from the start of the forward run, not from its end at 1
    // s.
    h.RunFor(1.0f);
    EXPECT_EQ(f.starts, 1);
    h.RunFor(1.2f);
    EXPECT_EQ(f.completes, 1);
    EXPECT_NEAR(f.obj->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST(ScaleSample, GrowsInFromNothingOverOneSecondEachTimeItIsEnabled) {
    testing::Harness h;
    GameObject* obj = GameObject::Create("Grow");
    obj->SetActive(false);
    obj->transform()->SetLocalScale({2, 2, 2});
    obj->AddComponent<ScaleSample>();
    obj->SetActive(true);
    EXPECT_EQ(obj->transform()->localScale(), (Vector3{0, 0, 2}));
    h.RunFor(0.5f);
    const float half = obj->transform()->localScale().x;
    EXPECT_GT(half, 0.2f);
    EXPECT_LT(half, 1.8f);
    obj->SetActive(false);
    obj->SetActive(true);  // interrupted: grows again to the full size, not to the half-grown one
    h.RunFor(1.1f);
    EXPECT_EQ(obj->transform()->localScale(), (Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace stel
