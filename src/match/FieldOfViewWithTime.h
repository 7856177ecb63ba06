#pragma once
// A camera that zooms steadily: its field of view changes by 10 degrees a second times a factor,
// within 20 to 60 degrees.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Camera;

class FieldOfViewWithTime : public MonoBehaviour {
public:
    float StartFielOfView = 60.0f;
    float mutiFactor = 1.0f;
    Ref<Camera> camera;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace stel
