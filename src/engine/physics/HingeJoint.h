#pragma once
// Pins this object's Rigidbody to a connected body (or to the world when there is none) at an anchor,
// leaving it free to turn about one axis only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class btHingeConstraint;

namespace stel {

class PhysicsWorld;
class Rigidbody;

class HingeJoint : public Component {
public:
    HingeJoint();
    HingeJoint(const HingeJoint& other);
    ~HingeJoint() override;

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;                   // in this object's local space
    Vector3 axis = Vector3::right();  // in this object's local space

    bool IsConnected() const { return constraint_ != nullptr; }

private:
    // A live body that is in the world.
    static bool Ready(Rigidbody* rb);
    friend class PhysicsWorld;
    void SyncToWorld(PhysicsWorld& world);
    void ForgetBody(Rigidbody* rb);

    void Register();
    void Break();

    std::unique_ptr<btHingeConstraint> constraint_;
    PhysicsWorld* world_ = nullptr;
    Rigidbody* builtFor_ = nullptr;
    Rigidbody* builtTo_ = nullptr;
};

}  // namespace stel
