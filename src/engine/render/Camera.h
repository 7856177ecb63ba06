#pragma once
// A view into the scene: perspective projection, viewport, clear, and the conversions between screen
// pixels (origin bottom left), viewport fractions and world rays.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/Matrix4x4.h"
#include "engine/ui/Rect.h"

namespace stel {

enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;  // cameras draw in rising depth order
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor = {0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect{0, 0, 1, 1};  // viewport as fractions of the screen
    int cullingMask = ~0;   // layers drawn

    // The enabled camera tagged "MainCamera" on an active object; null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, by rising depth.
    static std::vector<Camera*> allCameras();
    // The camera drawn last, whose picture the player sees over the others; null when there is none.
    static Camera* onTop();

    float pixelWidth() const;
    float pixelHeight() const;
    float aspect() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    // x, y in pixels; z the distance in front of the camera along its forward axis.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

private:
    // Direction in world space through a viewport point, not normalised, with unit forward component.
    Vector3 ViewportDirection(Vector3 viewportPoint) const;
};

}  // namespace stel
