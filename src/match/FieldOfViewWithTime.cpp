/*
 * Steps the camera's field of view from its starting value on every physics step; a positive
 * mutiFactor widens it and a negative one zooms in until the clamp holds.
 */
#include "match/FieldOfViewWithTime.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace stel {

void FieldOfViewWithTime::Start() {
    if (!camera) camera = GetComponent<Camera>();
    if (camera) camera->fieldOfView = StartFielOfView;
}

void FieldOfViewWithTime::FixedUpdate() {
    if (!camera) return;
    float next = camera->fieldOfView + Time::fixedDeltaTime * mutiFactor * 10.0f;
    camera->fieldOfView = Mathf::Clamp(next, 20.0f, 60.0f);
}

}  // namespace stel
