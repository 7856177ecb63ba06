#include "engine/render/ParticleCulling.h"

#include <cmath>

namespace stel {

bool ParticleCulling::Visible(const Matrix4x4& view, const Matrix4x4& projection, float viewportHeight,
                              Vector3 position, float size) {
    const Vector3 v = view.MultiplyPoint3x4(position);  // z: distance ahead of the eye
    if (v.z <= 0.0f) return false;
    const float half = size * 0.5f;
    // The cone's half-widths at that depth are z / projection(0,0) across and z / projection(1,1) up.
    if (std::fabs(v.x) - half > v.z / projection(0, 0)) return false;
    if (std::fabs(v.y) - half > v.z / projection(1, 1)) return false;
    return size * projection(1, 1) * viewportHeight / (2.0f * v.z) >= MinPixels;
}

}  // namespace stel
