#pragma once
// The rival's standing body at the firing line: legs, an upper body that breathes in its aiming clip,
// and two jointed arms whose hands the animator's inverse-kinematics pass keeps on the shouldered rifle.
#include "engine/core/Math.h"

namespace stel {

class GameObject;

struct ShooterBody {
    // Where the shouldered rifle sits on the body, its receiver in front of the shoulder.
    static constexpr Vector3 ShoulderedRifle{0.17f, 1.47f, 0.45f};
    // The hands' goals on that rifle: the trigger hand on the grip, the other under the forend.
    static constexpr Vector3 Grip{0.17f, 1.41f, 0.33f};
    static constexpr Vector3 Forend{0.16f, 1.42f, 0.68f};
    // The aiming clip: one breath lifts and rolls the upper body by these angles about the hips.
    static constexpr float BreathSeconds = 3.2f;
    static constexpr float BreathPitch = 2.5f;
    static constexpr float BreathRoll = 1.5f;

    // Builds the body under parent, with its Animator and AnimationIK on parent.
    static void Build(GameObject* parent);
};

}  // namespace stel
