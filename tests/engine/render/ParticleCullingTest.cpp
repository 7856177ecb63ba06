// The particles a view hands to the rasteriser: the ones it can show, and no quad it cannot.
#include <gtest/gtest.h>

#include "engine/render/Matrix4x4.h"
#include "engine/render/ParticleCulling.h"

namespace stel {
namespace {

TEST(ParticleCullingTest, OnlyParticlesAheadInsideTheConeAndHalfAPixelWideAreDrawn) {
    constexpr float aspect = 16.0f / 9.0f, height = 720.0f;
    const Matrix4x4 view = Matrix4x4::View({0, 0, 0}, Quaternion::identity());
    const Matrix4x4 wide = Matrix4x4::Perspective(60.0f, aspect, 0.3f, 1000.0f);
    const Matrix4x4 scope = Matrix4x4::Perspective(6.0f, aspect, 0.3f, 1000.0f);
    // The wide view's half-width at 10 m ahead.
    const float edge = 10.0f / wide(0, 0);
    const struct {
        const char* what;
        const Matrix4x4& projection;
        Vector3 at;
        float size;
        bool drawn;
    } cases[] = {
        {"ahead", wide, {0, 0, 10}, 0.1f, true},
        {"behind the eye", wide, {0, 0, -5}, 0.1f, false},
        {"beside the cone", wide, {edge + 1.0f, 0, 10}, 0.1f, false},
        {"above the cone", wide, {0, 8.0f, 10}, 0.1f, false},
        {"straddling the cone's edge", wide, {edge + 0.04f, 0, 10}, 0.1f, true},
        {"a snowflake at 300 m, a fifth of a pixel", wide, {0, 0, 300}, 0.09f, false},
        {"the same flake through the scope, two pixels", scope, {0, 0, 300}, 0.09f, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParticleCulling::Visible(view, c.projection, height, c.at, c.size), c.drawn) << c.what;
}

}  // namespace
}  // namespace stel
