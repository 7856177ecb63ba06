#pragma once
// A fired bullet: decides at once by a long ray whether it will hit a scoring target, shows the slowed
// or fast bullet camera, flies, and hands the hit to the target its look-ahead ray reaches.
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class PlayerInputController;
class SC_BulletTarget;

class SC_Bullet : public MonoBehaviour {
public:
    // A fast hit flies at this many times the target's distance, so it takes the same time at any range.
    static constexpr float FastHitSpeedPerUnit = 8.0f;

    float speed = 1500.0f;
    float speedMultiplier = 1.0f;
    float DetectorLength = 2000.0f;
    float runningLenght = 10.0f;
    Ref<GameObject> hitCamera;
    Ref<GameObject> fastHitCamera;
    Ref<GameObject> bulletEffect;
    Ref<GameObject> realBullet;
    Ref<GameObject> missDust;  // template, raised where a missing shot strikes the range
    float bulletActiveTime = 0.1f;
    float DestroyDuration = 1.0f;
    Ref<PlayerInputController> playerContoller;
    float distance = 0.0f;
    bool hitDetected = false;
    bool isFastHit = false;
    bool targetDetected = false;
    bool destroyed = false;

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnBulletMesh();
    // The bullet camera's approach has ended and the game runs at full speed again.
    void SpeedUp(float multiplier);

    // The bullet of a bot in a rush match: shown by no camera and scored at once.
    bool IsRushBotBullet() const;

private:
    static SC_BulletTarget* ScoringTargetOf(class Collider* collider);
    void DetectTarget();
    bool DecideFastHit(const SC_BulletTarget& target) const;
    void ShowFastHit();
    void ShowSlowedHit();
    void ReachTarget(SC_BulletTarget& target, const struct RaycastHit& hit);
    void ShooterCameras(bool on) const;

    void PassedTheTarget();

    bool slowedTime_ = false;
    Ref<SC_BulletTarget> firstTarget_;  // what the first ray found
    Vector3 firstPoint_, firstNormal_;
    float travelled_ = 0.0f;  // this bullet slowed the game and has not yet sped it up
};

}  // namespace stel
