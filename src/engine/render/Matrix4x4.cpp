/*
 * Builds the transform, view and projection matrices and applies them to points and directions.
 * Vectors are columns, so in a product the right-hand matrix acts first: projection * view * model
 * takes a local point to clip space.
 */
#include "engine/render/Matrix4x4.h"

#include <cmath>

namespace stel {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    Vector3 x = q * Vector3::right() * s.x, y = q * Vector3::up() * s.y, z = q * Vector3::forward() * s.z;
    Matrix4x4 r;
    // Each group of four is a column: the three scaled axes, then the position.
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, p.x, p.y, p.z, 1};
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovY, float aspect, float n, float f) {
    float t = 1.0f / std::tan(fovY * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = t / aspect;
    r(1, 1) = t;
    r(2, 2) = (f + n) / (f - n);
    // With near 1 and far 3 these two terms are 2 and -3: z = 1 gives -1 / 1 = -1, and z = 3 gives
    // 3 / 3 = 1.
    r(2, 3) = -2.0f * f * n / (f - n);
    // Puts the view-space z into w, which the perspective divide then uses.
    r(3, 2) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::View(Vector3 p, Quaternion q) {
    Quaternion inv = Quaternion::Inverse(q.normalized());
    Vector3 x = inv * Vector3::right(), y = inv * Vector3::up(), z = inv * Vector3::forward();
    // The eye has to land on the origin, so its position is negated and turned too: an unrotated
    // eye at z = -10 gives t.z = 10.
    Vector3 t = inv * (-p);
    Matrix4x4 r;
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, t.x, t.y, t.z, 1};
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += (*this)(row, k) * o(k, col);
            r(row, col) = sum;
        }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector3 v = MultiplyPoint3x4(p);
    float w = (*this)(3, 0) * p.x + (*this)(3, 1) * p.y + (*this)(3, 2) * p.z + (*this)(3, 3);
    // A point with w near zero has no finite image, so it comes back undivided.
    return std::fabs(w) > 1e-12f ? v / w : v;
}

// Skips the bottom row, which is 0, 0, 0, 1 in TRS and View matrices; a projection needs
// MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out the translation column, so directions turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

}  // namespace stel
