/*
 * Checks vectors, quaternions, scalar helpers and the seeded random source against values worked
 * out by hand. Rotations are judged mostly by where they carry a basis vector, so two ways of
 * writing the same turn still agree. The random state is shared by all draws, so the random test
 * seeds it again before replaying a sequence.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace stel {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerRotatesAboutEachAxisTheLeftHandedWay) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(MathTest, EulerAnglesRoundTrip) {
    for (Vector3 e : {Vector3{10, 20, 30}, Vector3{350, 45, 0}, Vector3{0, 270, 5}}) {
        // Each angle must come back in the 0 to 360 range: 350 has to return as 350, although -10
        // is the same turn.
        Vector3 back = Quaternion::Euler(e).eulerAngles();
        ExpectNear(Quaternion::Euler(back) * Vector3::forward(), Quaternion::Euler(e) * Vector3::forward());
        ExpectNear(back, e, 1e-2f);
    }
}

TEST(MathTest, LookRotationPointsForwardAlongTheDirection) {
    Vector3 dir = Vector3{1, 2, 3}.normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(MathTest, MoveTowardsAndLerpStopAtTheTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.9f, 1.0f, 0.3f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 0, 1}, 5.0f), (Vector3{0, 0, 1}));
    // A half goes to the even neighbour, so 2.5 gives 2 and not 3.
    EXPECT_FLOAT_EQ(Mathf::Round(2.5f), 2.0f);
}

TEST(MathTest, SeededRandomRepeatsAndStaysInRange) {
    Random::InitState(7);
    int a = Random::Range(0, 100);
    float f = Random::Range(1.0f, 2.0f);
    Random::InitState(7);
    EXPECT_EQ(Random::Range(0, 100), a);
    EXPECT_FLOAT_EQ(Random::Range(1.0f, 2.0f), f);
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(3, 5);
        // The upper bound of an integer range is left out.
        EXPECT_TRUE(v == 3 || v == 4);
    }
    // An empty range yields its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
}

}  // namespace
}  // namespace stel
