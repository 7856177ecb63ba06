#pragma once
// The parts of a ragdoll: held by the animation (triggers, kinematic) until they are let go, then solid
// bodies that fall; while enabled it keeps them let go.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ray.h"

namespace stel {

class Collider;
class HingeJoint;
class Rigidbody;
struct RaycastHit;

class RagDollController : public MonoBehaviour {
public:
    void Start() override;
    void FixedUpdate() override;

    void ActivateRagdollParts(bool on);
    void RagdollIn() { ActivateRagdollParts(true); }
    void RagdollOut() {}
    void ApplyVelocity(Vector3 v);
    // The nearest part the ray meets within distance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float distance) const;
    bool partsActive() const { return active_; }

private:
    struct Part {
        Ref<Rigidbody> body;
        Ref<HingeJoint> joint;
        Vector3 localPosition;
        Quaternion localRotation;
    };
    Collider* ColliderOf(const Part& part) const;
    void Record();

    std::vector<Part> parts_;
    bool active_ = false;
    bool recorded_ = false;
};

}  // namespace stel
