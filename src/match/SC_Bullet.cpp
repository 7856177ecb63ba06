/*
 * Flies a fired bullet whose result is settled by ray as it starts. Start casts one long ray: a
 * miss reports 0 at once, while a hit picks the camera and speed. FixedUpdate then moves the
 * bullet and looks a short way ahead until ReachTarget hands the strike to a target, which reports
 * the score. Time::timeScale belongs to the whole game, so a bullet that slowed it has to restore
 * it, through SpeedUp or OnDestroy.
 */
#include "match/SC_Bullet.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "match/GunHanddle.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match/SC_BulletTarget.h"

namespace stel {

namespace {
constexpr float kSlowMotion = 0.5f;
constexpr float kMissSpeedMultiplier = 100.0f;
constexpr float kMissDustLife = 3.0f;
constexpr float kAfterHitSpeedMultiplier = 50.0f;
constexpr float kFastCameraLinger = 1.5f;
}  // namespace

// Scoring is decided when the bullet first runs, after its spawner has named the shooter.
void SC_Bullet::Start() {
    DetectTarget();
}

bool SC_Bullet::IsRushBotBullet() const {
    return MultiPlayerGame::isRushMode && playerContoller && playerContoller->pController &&
           playerContoller->pController->isAI;
}

SC_BulletTarget* SC_Bullet::ScoringTargetOf(Collider* collider) {
    if (!collider) return nullptr;
    auto* target = collider->GetComponent<SC_BulletTarget>();
    // A target with HasAction off counts as a miss.
    return target && target->HasAction ? target : nullptr;
}

void SC_Bullet::DetectTarget() {
    RaycastHit hit;
    SC_BulletTarget* target = nullptr;
    if (Physics::Raycast(transform()->position(), transform()->forward(), hit, DetectorLength))
        target = ScoringTargetOf(hit.collider);
    if (!target) {
        if (hit.collider && missDust)
            Destroy(GameObject::Instantiate(missDust.get(), hit.point, Quaternion::LookRotation(hit.normal)),
                    kMissDustLife);
        // hitDetected stays false on this path, so FixedUpdate only moves the bullet from here on
        // and no second score follows.
        speedMultiplier = kMissSpeedMultiplier;
        SetActiveIfAlive(hitCamera, false);
        if (playerContoller) playerContoller->OnBulletHit(0);
        return;
    }
    hitDetected = true;
    isFastHit = DecideFastHit(*target);
    distance = hit.distance;
    // Kept for PassedTheTarget, which delivers this strike if the look-ahead finds no target.
    firstTarget_ = target;
    firstPoint_ = hit.point;
    firstNormal_ = hit.normal;
    bool rushBot = IsRushBotBullet();
    if (!rushBot) {
        // The shooter is stored first because FreezeObject reads it to tell a rush bot. Freezing
        // keeps a moving target where the ray found it until the bullet arrives.
        target->inputController = playerContoller;
        target->FreezeObject(true);
    }
    if (rushBot) {
        SetActiveIfAlive(hitCamera, false);
        SetActiveIfAlive(fastHitCamera, false);
        speedMultiplier = distance * FastHitSpeedPerUnit;
    } else if (isFastHit) {
        ShowFastHit();
    } else {
        ShowSlowedHit();
    }
}

// Breakable targets and all rush shots are fast. Otherwise single player slows only scores above
// 9, while multiplayer slows 9 and up and lets a random draw decide for 8 and below.
bool SC_Bullet::DecideFastHit(const SC_BulletTarget& target) const {
    if (MultiPlayerGame::isRushMode) return true;
    bool fast = target.isToDeactive;
    if (target.targetScore <= 9 && MConstants::CurrentGameMode == MConstants::GAME_MODES::SINGLE_PLAYER)
        fast = true;
    if (target.targetScore <= 8 && MConstants::CurrentGameMode == MConstants::GAME_MODES::MULTI_PLAYER &&
        Random::Range(0, 100) < 50)
        fast = true;
    return fast;
}

void SC_Bullet::ShowFastHit() {
    SetActiveIfAlive(hitCamera, false);
    SetActiveIfAlive(fastHitCamera, true);
    speedMultiplier = distance * FastHitSpeedPerUnit;
    ShooterCameras(false);
}

void SC_Bullet::ShowSlowedHit() {
    SetActiveIfAlive(hitCamera, true);
    SetActiveIfAlive(bulletEffect, true);
    SetActiveIfAlive(realBullet, false);
    SetActiveIfAlive(fastHitCamera, false);
    Invoke("OnBulletMesh", bulletActiveTime, [this] { OnBulletMesh(); });
    Time::timeScale = kSlowMotion;
    // Marks that this bullet owes the game its normal speed. OnDestroy acts only on this mark, so
    // the end of a fast bullet does not cancel slow motion begun by another.
    slowedTime_ = true;
    ShooterCameras(false);
}

void SC_Bullet::SpeedUp(float multiplier) {
    Time::timeScale = 1.0f;
    slowedTime_ = false;
    speedMultiplier = multiplier;
}

// A bullet that ends before its camera's speed-up (it met its target at once, or its lifetime ran out)
// must not leave the game in slow motion.
void SC_Bullet::OnDestroy() {
    if (slowedTime_) Time::timeScale = 1.0f;
}

void SC_Bullet::OnBulletMesh() {
    SetActiveIfAlive(realBullet, true);
}

void SC_Bullet::ShooterCameras(bool on) const {
    if (playerContoller && playerContoller->gunHanddle) playerContoller->gunHanddle->CamerasActive(on);
}

void SC_Bullet::FixedUpdate() {
    // With a 0.02 s step, speed 1500 and multiplier 1, the bullet moves 30 units, three times the
    // default look-ahead of 10. A target can therefore fall between two rays, which the travelled_
    // check below catches.
    float step = speed * Time::fixedDeltaTime * speedMultiplier;
    transform()->Translate(Vector3::forward() * step);
    travelled_ += step;
    if (!hitDetected || targetDetected) return;
    RaycastHit hit;
    if (Physics::Raycast(transform()->position(), transform()->forward(), hit, runningLenght))
        if (SC_BulletTarget* target = ScoringTargetOf(hit.collider)) return ReachTarget(*target, hit);
    if (travelled_ >= distance) PassedTheTarget();
}

// The look-ahead can slip past a target that the first ray only grazed. The first ray decided the hit,
// so the bullet delivers it there; were the shot lost, the shooter's view would stay off and a ladder
// level, which has no turn clock, would never end.
void SC_Bullet::PassedTheTarget() {
    // The target has gone or been switched off since the first ray, so the shot ends as a 0. The
    // cameras come back here because no target's reset will return them.
    if (!firstTarget_ || !firstTarget_->gameObject()->activeInHierarchy()) {
        targetDetected = destroyed = true;
        ShooterCameras(true);
        if (playerContoller) playerContoller->OnBulletHit(0);
        return;
    }
    RaycastHit hit;
    // Rebuilds the strike from the first ray, so OnHit receives the same kind of data as from the
    // look-ahead. The point still fits a target that was frozen in place.
    hit.collider = firstTarget_->GetComponent<Collider>();
    hit.transform = firstTarget_->transform();
    hit.point = firstPoint_;
    hit.normal = firstNormal_;
    hit.distance = distance;
    ReachTarget(*firstTarget_, hit);
}

void SC_Bullet::ReachTarget(SC_BulletTarget& target, const RaycastHit& hit) {
    // Stops further look-ahead rays: the bullet flies on for DestroyDuration and must not strike a
    // second target.
    targetDetected = true;
    if (hitCamera) {
        if (auto* animator = hitCamera->GetComponent<Animator>()) animator->SetEnabled(false);
        hitCamera->SetActive(false);
    }
    target.OnHit(hit, *this);
    SetActiveIfAlive(realBullet, false);
    if (isFastHit && fastHitCamera) {
        // Detached, the camera stays for 1.5 s. As a child it would go with the bullet, which by
        // default lasts only 1 s more.
        fastHitCamera->transform()->SetParent(nullptr);
        Object::Destroy(fastHitCamera.get(), kFastCameraLinger);
    } else {
        SetActiveIfAlive(fastHitCamera, false);
    }
    speedMultiplier = kAfterHitSpeedMultiplier;
    destroyed = true;
    Object::Destroy(gameObject(), DestroyDuration);
}

}  // namespace stel
