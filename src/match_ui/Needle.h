#pragma once
// A gauge needle swinging between -maxAngle and +maxAngle as a triangle wave; Stop reports its angle.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Event.h"

namespace stel::RewardCoinGage {

class Needle : public MonoBehaviour {
public:
    // Raised with the measured angle when the needle is stopped.
    static inline Event<float> onNeedleStopped;

    Ref<Transform> parent;  // the pivot that is rotated
    float maxAngle = 90.0f;
    float rotationSpeed = 90.0f;
    bool canRotate = true;

    void Update() override;
    void Stop();
    void EnableRotation() { canRotate = true; }

    // The angle Stop reports for the needle's present pose.
    float MeasuredAngle() const;
};

}  // namespace stel::RewardCoinGage
