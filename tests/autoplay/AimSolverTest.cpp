// The autoplayer's aim: the wind allowance and the turn onto the point.
#include <gtest/gtest.h>

#include "autoplay/AimSolver.h"
#include "match/Gun.h"
#include "match/MConstants.h"

namespace stel {
namespace {

// The wind lives in static values that outlast a test, so they are reset on both sides of each
// one.
class AimSolverWind : public ::testing::Test {
protected:
    void SetUp() override { MConstants::ResetToStartValues(); }
    void TearDown() override { MConstants::ResetToStartValues(); }
};

TEST_F(AimSolverWind, TheAutoplayerAimPointIsCarriedOntoTheMark) {
    for (float angle : {0.0f, 45.0f, 90.0f, 200.0f, 359.0f}) {
        MConstants::DEAVITION = 4.2f;
        MConstants::TARGET_SCALE = 0.5f;
        MConstants::Angle = angle;
        Vector3 mark{1.5f, 1.5f, 120.0f};
        // AimPoint is given the wind as arguments while WindAimPoint gets only the point, so their
        // two shifts must cancel.
        Vector3 landed = Gun::WindAimPoint(AimSolver::AimPoint(mark, 4.2f, angle, 0.5f));
        EXPECT_NEAR((landed - mark).magnitude(), 0.0f, 1e-5f) << angle;
    }
}

TEST(AimSolverTurn, TurnsRightAndUpTowardsThePoint) {
    LookTurn turn = AimSolver::TurnTowards({0, 0, 0}, {0, 0, 1}, {1, 1, 1});
    EXPECT_NEAR(turn.yaw, 45.0f, 1e-3f);
    // One up over a level distance of sqrt(2) is atan(1 / 1.4142), or 35.264 degrees.
    EXPECT_NEAR(turn.pitch, 35.264f, 1e-2f);
    // The point lies left and barely behind, about -90.06 degrees rather than +269.94.
    LookTurn back = AimSolver::TurnTowards({0, 0, 0}, {0.0f, 0.0f, 1.0f}, {-1, 0, -0.001f});
    EXPECT_LT(back.yaw, -89.0f);  // the short way round
}

}  // namespace
}  // namespace stel
