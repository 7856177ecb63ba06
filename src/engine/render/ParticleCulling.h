#pragma once
// Which particles a view can show: in front of the eye, inside its cone, and wide enough on screen to
// light a pixel. A software rasteriser pays for every quad it is handed, even one that draws nothing.
#include "engine/core/Math.h"
#include "engine/render/Matrix4x4.h"

namespace stel {

struct ParticleCulling {
    // Quads narrower than this on screen are left out: below half a pixel they seldom cover a pixel's
    // centre, and never noticeably.
    static constexpr float MinPixels = 0.5f;

    // view and projection as the camera gives them; viewportHeight in pixels.
    static bool Visible(const Matrix4x4& view, const Matrix4x4& projection, float viewportHeight,
                        Vector3 position, float size);
};

}  // namespace stel
