#pragma once
// A scoring collider: a ring of a target, a bottle or a plate. Reports its score to the shooter 0.25 s
// after a hit, breaks when breakable, and resets for the next shot (a close-up may linger on a 10).
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Animator;
class AudioClip;
class MeshBlink;
class PlayerInputController;
class SC_Bullet;
struct RaycastHit;

class SC_BulletTarget : public MonoBehaviour {
public:
    int32_t targetScore = 1;
    bool HasAction = true;
    bool isToDeactive = false;
    Ref<GameObject> toDeactiveObject;
    Ref<GameObject> ActionCamera;
    Ref<Animator> targetAnimator;
    Ref<Animator> targetAnimatorAditional;
    Ref<MonoBehaviour> monoBehaviour;
    Ref<MeshBlink> meshBlink;
    Ref<PlayerInputController> inputController;
    Ref<GameObject> DecayFX;
    float DecayDuration = 10.0f;
    Ref<GameObject> ParticleHit;
    float ParticleLifeTime = 5.0f;
    Ref<GameObject> ParticleFlow;
    float ParticleParticleFlowLifeTime = 5.0f;
    bool ParticleSticky = true;
    Ref<GameObject> RootObject;
    std::vector<std::shared_ptr<const AudioClip>> Sounds;  // one of them sounds where a bullet strikes
    int32_t Suffix = 0;
    float BaseActionDistance = 0.0f;
    // Seconds the close-up stays longer when this target is struck through the slowed camera and no one
    // here waits to shoot next (the bull's-eye lingers).
    float closeUpLinger = 0.0f;

    void Start() override;

    virtual void OnHit(const RaycastHit& hit, SC_Bullet& bullet);
    void ShowHitScore();
    void ResetTarget();
    // Ends a close-up still showing this target's last hit, resetting the target at once.
    void EndCloseUp();
    void FreezeObject(bool frozen);
    void AddAudio(Vector3 point);

private:
    bool PendingIsRushBot() const;
    // The close-up lingers on a strike shown slowed, unless someone here is about to take a turn.
    bool LingersOn(const SC_Bullet& bullet) const;
    void Break(bool scheduleReset);
    void LeaveMarks(const RaycastHit& hit, SC_Bullet& bullet);
    void SetBroken(bool broken);

    std::optional<bool> kinematicBeforeFreeze_;  // the body's own state while a shot holds it
};

}  // namespace stel
