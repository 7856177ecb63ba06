/*
 * Checks the easing curves in two ways: a loop over the enum tests names and end points, and a few
 * sample values test the shapes.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace stel {
namespace {

TEST(EaseTest, EveryCurveIsFoundByItsNameAndRunsFromZeroToOne) {
    // Relies on enum values that run without gaps from 0 to easeInOutElastic. A curve added after
    // that one would not be visited.
    for (int i = 0; i <= static_cast<int>(EaseType::easeInOutElastic); ++i) {
        auto type = static_cast<EaseType>(i);
        EXPECT_EQ(Ease::FromName(Ease::Name(type)), type) << Ease::Name(type);
        // The ends are compared exactly, so a curve may not stop a rounding error short of 0 or 1.
        EXPECT_EQ(Ease::Evaluate(type, 0.0f), 0.0f) << Ease::Name(type);
        EXPECT_EQ(Ease::Evaluate(type, 1.0f), 1.0f) << Ease::Name(type);
    }
    EXPECT_FALSE(Ease::FromName("easeInOutExponential").has_value());
}

// For easeInOutExpo at t = 0.25 the exponent is 10 * (0.5 - 1) = -5, and 2^-5 / 2 = 0.015625.
TEST(EaseTest, CurvesFollowTheirEquations) {
    EXPECT_FLOAT_EQ(Ease::Evaluate(EaseType::linear, 0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Ease::Evaluate(EaseType::easeInQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Ease::Evaluate(EaseType::easeOutQuad, 0.5f), 0.75f);
    // 2^(10 (2t - 1)) / 2 on the first half.
    EXPECT_FLOAT_EQ(Ease::Evaluate(*Ease::FromName("easeInOutExpo"), 0.25f), 0.015625f);
    EXPECT_FLOAT_EQ(Ease::Evaluate(EaseType::easeInOutExpo, 0.5f), 0.5f);
    EXPECT_GT(Ease::Evaluate(EaseType::easeOutBack, 0.5f), 1.0f);  // overshoots
}

}  // namespace
}  // namespace stel
