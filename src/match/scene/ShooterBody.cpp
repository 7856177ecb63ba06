#include "match/scene/ShooterBody.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "match/creatures/AnimationIK.h"
#include "match/scene/SceneParts.h"

namespace stel {

namespace {
constexpr Color kJacket{0.36f, 0.42f, 0.27f}, kTrousers{0.24f, 0.24f, 0.28f}, kBoots{0.12f, 0.1f, 0.08f},
    kSkin{0.86f, 0.66f, 0.5f}, kCap{0.62f, 0.18f, 0.14f}, kEarMuff{0.1f, 0.1f, 0.1f};
// The upper body turns about the hips.
constexpr Vector3 kHips{0, 0.92f, 0};

// A cylinder from a to b in parent's space, as thick as given.
void Limb(GameObject* parent, const std::string& name, Vector3 a, Vector3 b, float thickness, Color color) {
    const Vector3 along = b - a;
    GameObject* limb = SceneParts::Part(parent, name, PrimitiveMesh::Cylinder, color, (a + b) * 0.5f,
                                        {thickness, along.magnitude() / 2, thickness});
    // The cylinder stands along y; face its length along the limb.
    limb->transform()->SetLocalRotation(Quaternion::LookRotation(along) * Quaternion::Euler(90, 0, 0));
}

void AddLegs(GameObject* body) {
    using P = PrimitiveMesh;
    for (float side : {-1.0f, 1.0f}) {
        SceneParts::Part(body, "Boot", P::Box, kBoots, {side * 0.13f, 0.05f, 0.04f}, {0.12f, 0.1f, 0.28f});
        Limb(body, "Leg", {side * 0.1f, 0.9f, 0}, {side * 0.13f, 0.1f, 0}, 0.16f, kTrousers);
    }
    SceneParts::Part(body, "Hips", P::Box, kTrousers, kHips, {0.36f, 0.2f, 0.22f});
}

// Torso and head, placed about the hips.
void AddTorsoAndHead(GameObject* upper) {
    using P = PrimitiveMesh;
    auto at = [](Vector3 p) { return p - kHips; };
    SceneParts::Part(upper, "Torso", P::Box, kJacket, at({0, 1.22f, 0.02f}), {0.42f, 0.5f, 0.25f});
    Limb(upper, "Neck", at({0.02f, 1.46f, 0.03f}), at({0.05f, 1.56f, 0.06f}), 0.09f, kSkin);
    SceneParts::Part(upper, "Head", P::Sphere, kSkin, at({0.05f, 1.63f, 0.07f}), {0.2f, 0.23f, 0.21f});
    SceneParts::Part(upper, "Cap", P::Cylinder, kCap, at({0.05f, 1.73f, 0.06f}), {0.21f, 0.035f, 0.21f});
    SceneParts::Part(upper, "CapBrim", P::Box, kCap, at({0.05f, 1.715f, 0.19f}), {0.18f, 0.015f, 0.12f});
    for (float side : {-1.0f, 1.0f})
        SceneParts::Part(upper, "EarMuff", P::Sphere, kEarMuff, at({0.05f + side * 0.11f, 1.63f, 0.06f}),
                         {0.06f, 0.08f, 0.08f});
}

// Shoulder, elbow and hand joints, each a child of the one before, with the limbs drawn between them.
// At rest the hand lies on its goal, so the bones are long enough for any breath of the clip.
void AddArm(Animator* animator, GameObject* upper, AvatarIKGoal goal, const std::string& side,
            Vector3 shoulder, Vector3 elbow, Vector3 hand) {
    GameObject* s = SceneParts::Child(upper, side + "Shoulder", shoulder - kHips);
    GameObject* e = SceneParts::Child(s, side + "Elbow", elbow - shoulder);
    GameObject* h = SceneParts::Child(e, side + "Hand", hand - elbow);
    Limb(s, "UpperArm", {}, elbow - shoulder, 0.1f, kJacket);
    Limb(e, "Forearm", {}, hand - elbow, 0.085f, kJacket);
    SceneParts::Part(h, "Palm", PrimitiveMesh::Sphere, kSkin, {}, {0.08f, 0.08f, 0.09f});
    animator->SetIKChain(goal, s->transform(), e->transform(), h->transform());
}

// One breath: the upper body rises and rolls about the hips and the arms return to their rest pose,
// which the IK pass then bends back onto the rifle.
void Breathe(GameObject& body, float time) {
    Transform* upper = body.transform()->Find("UpperBody");
    if (!upper) return;
    const float phase = std::sin(time / ShooterBody::BreathSeconds * 2.0f * Mathf::PI);
    upper->SetLocalRotation(
        Quaternion::Euler(-ShooterBody::BreathPitch * phase, 0.0f, ShooterBody::BreathRoll * phase));
    for (const char* side : {"Left", "Right"}) {
        Transform* shoulder = upper->Find(std::string(side) + "Shoulder");
        if (!shoulder) continue;
        shoulder->SetLocalRotation(Quaternion::identity());
        if (Transform* elbow = shoulder->Find(std::string(side) + "Elbow"))
            elbow->SetLocalRotation(Quaternion::identity());
    }
}
}  // namespace

void ShooterBody::Build(GameObject* body) {
    AddLegs(body);
    GameObject* upper = SceneParts::Child(body, "UpperBody", kHips);
    AddTorsoAndHead(upper);
    auto* animator = body->AddComponent<Animator>();
    AnimationClip aim;
    aim.name = "Aim";
    aim.length = BreathSeconds;
    aim.wrapMode = WrapMode::Loop;
    aim.sampler = Breathe;
    animator->AddState("Aim", aim);
    AddArm(animator, upper, AvatarIKGoal::RightHand, "Right", {0.2f, 1.42f, 0.0f}, {0.3f, 1.28f, 0.12f},
           Grip);
    AddArm(animator, upper, AvatarIKGoal::LeftHand, "Left", {-0.2f, 1.42f, 0.02f}, {-0.05f, 1.24f, 0.35f},
           Forend);
    auto* ik = body->AddComponent<AnimationIK>();
    ik->ikActive = true;
    ik->IKPoints = {Ref<Transform>(SceneParts::Child(body, "LeftHandGoal", Forend)->transform()),
                    Ref<Transform>(SceneParts::Child(body, "RightHandGoal", Grip)->transform())};
}

}  // namespace stel
