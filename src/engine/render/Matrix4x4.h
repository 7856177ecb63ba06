#pragma once
// A 4 x 4 matrix, column major as OpenGL takes it, acting on column vectors.
#include <array>

#include "engine/core/Math.h"

namespace stel {

struct Matrix4x4 {
    std::array<float, 16> m{};  // m[column * 4 + row]

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }

    static Matrix4x4 Identity();
    // Translation, then rotation, then scale applied to a point: T * R * S.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // Left-handed perspective: view-space z forward maps to depth -1 at near and +1 at far.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearClip, float farClip);
    // The view matrix of an eye at position with the given rotation (no scale).
    static Matrix4x4 View(Vector3 position, Quaternion rotation);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;  // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
};

}  // namespace stel
