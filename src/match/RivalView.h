#pragma once
// What the waiting player watches in a versus match: the rival's firing line, from behind the rival's
// shoulder down the range to its target. The shot's own cameras take over while its bullet flies.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Camera;

class RivalView : public MonoBehaviour {
public:
    // Where the camera stands from the rival's seat: behind it and to its left, above its head.
    static constexpr Vector3 BehindTheShoulder{-0.9f, 2.1f, -3.2f};
    static constexpr float FieldOfView = 32.0f;

    Ref<Camera> view;  // on an object of its own, hidden while nobody watches

    // Frames the line from seat to target and shows it.
    void Watch(const Transform& seat, Vector3 target);
    void Stop();
    bool watching() const;
};

}  // namespace stel
