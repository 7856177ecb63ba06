#pragma once
// The target templates of the match scene: a ring target of ten scoring rings, a bottle and a plate
// that break, with the bullet hole and impact effect they leave.
#include <string>

#include "engine/core/GameObject.h"

namespace stel {

struct TargetTemplates {
    static constexpr float RingStep = 0.1f;      // ring k has radius (11 - k) * RingStep, local units
    static constexpr float RingStagger = 0.01f;  // a better ring sits this much nearer the shooter
    static constexpr float RingThickness = 0.008f;
    static constexpr float TenCloseUpLinger = 1.5f;  // seconds a 10's close-up stays beyond the usual 3
    // The render layer of the screens that hide a target while it is not its shooter's turn. A close-up
    // sees through them: a hit's close-up may linger into the rival's turn, when the screen is up.
    static constexpr int ScreenLayer = 8;

    static GameObject* RingTarget();
    // The close-up that shows a hit on a target for a moment, hidden until then.
    static GameObject* CloseUpCamera(GameObject* parent, Vector3 at);
    static GameObject* Bottle();
    static GameObject* Plate();
    // A bottle with no table, thrown through the air and coming back.
    static GameObject* ThrownBottle();
    // The four pieces a broken plate flies apart into.
    static GameObject* PlatePieces();
    // The shards, of that glass, a struck bottle breaks into; a template by that name.
    static GameObject* GlassPieces(const std::string& name, Color glass);
    static GameObject* BulletHole();
    static GameObject* HitSpark();
};

}  // namespace stel
