#pragma once
// The first-person look: turns the view by the look deltas within limits, sways while the scope is up
// (holding the breath calms it) and kicks on recoil.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "match/MatchControls.h"

namespace stel {

class FPSController : public MonoBehaviour {
public:
    float mouseDirection_x = 0.0f, mouseDirection_y = 0.0f;
    float sensitivityXMult = 1.0f, sensitivityYMult = 1.0f;
    bool Noise = false;
    float noiseX = 0.1f, noiseY = 0.1f;  // sway amplitude, degrees
    float breathHolderValtarget = 1.0f;  // 0 while the breath is held
    float stunY = 0.0f;                  // recoil, degrees, decaying
    static constexpr float kYawLimit = 60.0f, kPitchLimit = 30.0f;
    float yawLimit = kYawLimit, pitchLimit = kPitchLimit;
    Ref<Transform> view;       // the turning camera rig
    Ref<GameObject> gunModel;  // the active rifle's model, hidden while zoomed

    void Start() override;
    void Update() override;

    void HideGun(bool hide);
    void Move(Vector3 direction);
    void Jump(bool pressed);
    void Kick(float power) { stunY += power * 0.1f; }
    // Back to the rig's rest pose, looking where the shooter stands facing, with the recoil spent.
    void Recentre();
    // The view's angles as last shown, sway and recoil included: where a shot fired now goes.
    ViewAngles ShownView() const { return shown_; }
    // Shows the view at these angles at once and holds it there, with no look, sway or recoil of its
    // own, until Recentre.
    void HoldView(ViewAngles angles);
    // Horizontal speed of the rig, for the rifle's bob.
    float RigSpeed() const { return moveSpeed_; }
    // Current look angles relative to the rig's rest pose, without sway and recoil.
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

private:
    void Show(ViewAngles angles);

    float yaw_ = 0.0f, pitch_ = 0.0f;
    float breath_ = 1.0f;
    float moveSpeed_ = 0.0f;
    ViewAngles shown_;
    std::optional<ViewAngles> held_;
};

}  // namespace stel
