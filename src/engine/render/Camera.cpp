/*
 * Finds cameras in the loaded scenes and converts points between world space, viewport fractions
 * and screen pixels. The screen conversions are built on the viewport ones, so perspective is
 * worked out in just two places, ViewportDirection and WorldToViewportPoint, which must stay
 * inverses of each other. Nothing is cached: a call reads the transform, the public fields and the
 * Screen size as they are at that moment.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ActiveComponents.h"
#include "engine/render/Screen.h"

namespace stel {

Camera* Camera::main() {
    for (Camera* c : ActiveComponents<Camera>())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cams = ActiveComponents<Camera>();
    // The stable sort keeps cameras of equal depth in scene order, so on a tie onTop() takes the
    // one found last.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cams;
}

Camera* Camera::onTop() {
    const std::vector<Camera*> cams = allCameras();
    return cams.empty() ? nullptr : cams.back();
}

float Camera::pixelWidth() const {
    // At least one pixel, so that aspect() and ScreenToViewportPoint never divide by zero when the
    // screen or the viewport has no size.
    return std::max(1.0f, Screen::width * rect.width);
}
float Camera::pixelHeight() const {
    return std::max(1.0f, Screen::height * rect.height);
}
float Camera::aspect() const {
    return pixelWidth() / pixelHeight();
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return Matrix4x4::View(transform()->position(), transform()->rotation());
}

Matrix4x4 Camera::projectionMatrix() const {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {(s.x - rect.x * Screen::width) / pixelWidth(), (s.y - rect.y * Screen::height) / pixelHeight(),
            s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {rect.x * Screen::width + v.x * pixelWidth(), rect.y * Screen::height + v.y * pixelHeight(), v.z};
}

Vector3 Camera::ViewportDirection(Vector3 v) const {
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // With a 60 degree view tanHalf is about 0.577; at aspect 2 the viewport point (1, 0.5) gives
    // (1.155, 0, 1). Because the forward part is 1, scaling the direction by a depth lands on the
    // plane at that depth.
    Vector3 local{(v.x * 2.0f - 1.0f) * tanHalf * aspect(), (v.y * 2.0f - 1.0f) * tanHalf, 1.0f};
    return transform()->rotation() * local;
}

Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 d = ViewportDirection(v);
    // The ray starts on the near plane, not at the eye.
    return Ray(transform()->position() + d * nearClipPlane, d);
}

Ray Camera::ScreenPointToRay(Vector3 s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    float tanHalf = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // Points behind the eye mirror, as the reference engines return them; z says which side.
    float z = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    // The returned z is the true depth, not the one kept away from zero for the division.
    return {local.x / (z * tanHalf * aspect()) * 0.5f + 0.5f, local.y / (z * tanHalf) * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return transform()->position() + ViewportDirection(v) * v.z;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

}  // namespace stel
