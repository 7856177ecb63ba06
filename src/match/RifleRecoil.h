#pragma once
// The rifle's jump on a shot: it comes back into the shoulder and its muzzle rises, then it settles to
// where it rested within recoverSeconds.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class RifleRecoil : public MonoBehaviour {
public:
    float distance = 0.06f;  // metres back
    float degrees = 6.0f;    // muzzle up
    float recoverSeconds = 0.35f;

    void Awake() override;
    void Kick();
    void Update() override;
    bool atRest() const { return left_ <= 0.0f; }

private:
    void Pose(float amount);
    Vector3 restPosition_;
    Quaternion restRotation_;
    float left_ = 0.0f;
};

}  // namespace stel
