#pragma once
// An idle drift of a camera around the pose it started in.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class DynamicCameraFocus : public MonoBehaviour {
public:
    float subtleMovementAmount = 0.5f;
    float movementSpeed = 0.5f;
    float subtleRotationAmount = 1.0f;
    float rotationSpeed = 0.5f;
    float smoothSpeed = 0.125f;

    void Start() override;
    void LateUpdate() override;

private:
    Vector3 startPosition_;
    Quaternion startRotation_;
};

}  // namespace stel
