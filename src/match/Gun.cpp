/*
 * Runs a rifle from raise to shot. Reload starts the raise, which AdvanceCycle finishes over later
 * updates, and SetZoom opens the scope and marks the rifle ready. Shoot and ShootFrom both end in
 * Fire, which needs that readiness and an idle state_, then spends the readiness, so each shot
 * needs a new SetZoom. Zooming is the shared switch: UpdateGun derives scope, sensitivity, sway
 * and field of view from it every frame, so the zoom methods mostly just set flags.
 */
#include "match/Gun.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "match/FPSController.h"
#include "match/MConstants.h"
#include "match/MatchHud.h"
#include "match/RifleRecoil.h"
#include "match/SC_Bullet.h"

namespace stel {

namespace {
constexpr float kFireRayLength = 2000.0f;
constexpr float kMuzzleFlashLife = 3.0f;
}  // namespace

void Gun::Awake() {
    // At most one round is chambered at the start, whatever count was set.
    AmmoIn = std::min(AmmoIn, 1);
    // Taken before any zoom narrows the view, since this is the value the camera returns to;
    // without a camera it stays 60.
    if (NormalCamera) restFieldOfView_ = NormalCamera->fieldOfView;
}

void Gun::Update() {
    if (Active) UpdateGun();
}

void Gun::FixedUpdate() {
    if (Active) UpdateFixedGun();
}

void Gun::SetActive(bool active) {
    Active = active;
    gameObject()->SetActive(active);
    Zooming = false;
    IndexZoom = 0;
    if (fpsController) {
        fpsController->noiseX = noiseX;
        fpsController->noiseY = noiseY;
        // The look controller hides the rifle in hand while the scope is up, so it must be this one.
        if (active) fpsController->gunModel = model;
    }
    // Set at once rather than eased: a rifle put away while zoomed no longer runs
    // FollowFieldOfView, so the camera would stay narrowed.
    if (NormalCamera) NormalCamera->fieldOfView = restFieldOfView_;
}

void Gun::ShowScope(bool visible) {
    if (scope && scope->activeSelf() != visible) scope->SetActive(visible);
}

void Gun::ShowCancelButton(bool visible) {
    if (MatchHud::instance) MatchHud::instance->ShowCancelButton(visible);
}

void Gun::SetZoom() {
    // After a cancelled shot the scope stays down until Reload clears the flag.
    if (isShotCanceld) return;
    Zooming = true;
    IndexZoom = RaisedZoomStep;
    isGunReadyToShoot = true;
    ShowCancelButton(true);
}

void Gun::SetZoomout() {
    Zooming = false;
    ShowCancelButton(false);
}

void Gun::Zoom() {
    Zooming = !Zooming;
}

void Gun::ZoomToggle() {
    // Signed on purpose: an empty list gives -1, so the toggle falls through to the unzoomed
    // branch.
    int last = static_cast<int>(ZoomFOVLists.size()) - 1;
    if (IndexZoom < last) {
        Zooming = true;
        ++IndexZoom;
    } else {
        Zooming = false;
        IndexZoom = 0;
    }
}

void Gun::ZoomDelta(int plus) {
    if (!Active) return;
    int last = std::max(0, static_cast<int>(ZoomFOVLists.size()) - 1);
    if (plus > 0 && IndexZoom < last) ++IndexZoom;
    if (plus < 0 && IndexZoom > 0) --IndexZoom;
}

void Gun::OffsetAdjust(float x, float y) {
    Offset += Vector2{x, y};
}

void Gun::Reload() {
    isShotCanceld = false;
    // isReloading stays set once the rifle is up, so repeated calls neither restart the raise nor
    // lower a raised rifle; a shot or CancelShooting clears it.
    if (state_ != 0 || isReloading) return;
    Clip = 0;
    isReloading = true;
    AmmoIn = 1;
    state_ = 3;
}

void Gun::CancelShooting() {
    SetZoomout();
    isGunReadyToShoot = false;
    isReloading = false;
    // Drops a raise that is requested or under way; with isReloading cleared as well, IsRaised
    // stays false.
    if (state_ >= 3) state_ = 0;
}

void Gun::ShootAnimation() {
    stateTime_ = 0.0f;
}

Vector3 Gun::getFiringPoint() const {
    if (!NormalCamera) return transform()->position();
    return NormalCamera->ViewportToWorldPoint({0.5f, 0.5f, NormalCamera->nearClipPlane});
}

Quaternion Gun::getBulletRotation() const {
    return NormalCamera ? NormalCamera->transform()->rotation() : transform()->rotation();
}

Vector3 Gun::getFiringDirection() const {
    Vector3 forward = NormalCamera ? NormalCamera->transform()->forward() : transform()->forward();
    auto spread = [this] { return static_cast<float>(Random::Range(-Spread, Spread)); };
    float rx = spread(), ry = spread(), rz = spread();
    // Offset and spread count in thousandths of the forward vector: an Offset.x of 10 adds 0.01,
    // about 1 unit sideways at a distance of 100.
    return forward + Vector3{Offset.x + rx, Offset.y + ry, rz} * 0.001f;
}

// Shifts the point along world x and y only. With DEAVITION 3 and TARGET_SCALE 0.5, d is 0.5:
// angle 0 moves it by -0.5 in x, angle 90 by +0.5 in y.
Vector3 Gun::WindAimPoint(Vector3 point) {
    float d = MConstants::DEAVITION * MConstants::TARGET_SCALE / 3.0f;
    float a = MConstants::Angle * Mathf::Deg2Rad;
    return point + Vector3{-std::cos(a) * d, std::sin(a) * d, 0.0f};
}

void Gun::Shoot() {
    Fire(std::nullopt);
}

void Gun::ShootFrom(const BulletPose& pose) {
    Fire(pose);
}

void Gun::Fire(const std::optional<BulletPose>& pose) {
    if (!Active) return;
    // A shot that comes too soon or without readiness is dropped, not queued, and lowers the
    // rifle. lastShotTime_ starts at -1000 so that the first shot passes the rate check.
    if (Time::time - lastShotTime_ < FireRate || !isGunReadyToShoot) {
        CancelShooting();
        return;
    }
    // While the raise still runs nothing is fired, but the flags below are cleared all the same.
    if (state_ == 0) {
        if (fpsController) fpsController->Kick(KickPower);
        if (recoil) recoil->Kick();
        if (audioSource && SoundFire) audioSource->PlayOneShot(SoundFire);
        for (int i = 0; i < BulletNum; ++i)
            FireOneBullet(pose);
        // The bolt cycles within the shot: the state stays idle with a round chambered.
        lastShotTime_ = Time::time;
        if (SemiAuto && Clip > 0) --Clip;
    }
    isReloading = false;
    isGunReadyToShoot = false;
}

BulletPose Gun::AimedBulletPose() {
    Vector3 origin = getFiringPoint();
    Vector3 forward = NormalCamera ? NormalCamera->transform()->forward() : transform()->forward();
    RaycastHit hit;
    // With nothing in reach the bullet leaves from the view's centre with spread and no wind; with
    // a hit it leaves from the muzzle with wind and no spread.
    if (!Physics::Raycast(origin, forward, hit, kFireRayLength))
        return {origin, Quaternion::LookRotation(getFiringDirection())};
    Transform* muzzle = bulletExitPoint ? bulletExitPoint.get() : transform();
    // Turns the muzzle transform itself, so the flash spawned afterwards in FireOneBullet points
    // the same way as the bullet.
    muzzle->LookAt(WindAimPoint(hit.point));
    return {muzzle->position(), muzzle->rotation()};
}

void Gun::FireOneBullet(const std::optional<BulletPose>& pose) {
    // A given pose is used as it is, with no ray or wind added; otherwise each bullet is aimed
    // afresh and draws its own spread.
    const BulletPose flight = pose ? *pose : AimedBulletPose();
    SpawnBullet(flight.position, flight.rotation);
    SetZoomout();
    if (MuzzleFX) {
        Transform* muzzle = bulletExitPoint ? bulletExitPoint.get() : transform();
        Object::Destroy(GameObject::Instantiate(MuzzleFX.get(), muzzle->position(), muzzle->rotation()),
                        kMuzzleFlashLife);
    }
}

GameObject* Gun::SpawnBullet(Vector3 at, Quaternion rotation) {
    if (!Bullets) return nullptr;
    GameObject* bullet = GameObject::Instantiate(Bullets.get(), at, rotation);
    if (auto* b = bullet->GetComponent<SC_Bullet>()) b->playerContoller = inputController;
    Object::Destroy(bullet, LifeTimeBullet);
    return bullet;
}

void Gun::UpdateGun() {
    if (HideGunWhileZooming && NormalCamera && NormalCamera->enabled() && fpsController)
        fpsController->HideGun(Zooming);
    if (fpsController) {
        if (Zooming) {
            // Scales with the weapon's zoomValue, not the current step: at MouseSensitive 1, a
            // zoomValue of 30 gives 0.48 and 12 gives 0.192, so a narrower view turns more slowly.
            MouseSensitiveZoom = zoomValue * (MouseSensitive * 0.16f / 10.0f);
            fpsController->sensitivityXMult = fpsController->sensitivityYMult = MouseSensitiveZoom;
        } else {
            fpsController->sensitivityXMult = fpsController->sensitivityYMult = MouseSensitive;
        }
        fpsController->Noise = Zooming;
    }
    ShowScope(Zooming);
    FollowFieldOfView();
    // Sound deepens with slowed time, but not below half pitch.
    if (audioSource) audioSource->pitch = std::max(0.5f, Time::timeScale);
    AdvanceCycle();
}

float Gun::ScopeFieldOfView() const {
    int steps = static_cast<int>(ZoomFOVLists.size());
    // Without a positive raised step there is nothing to divide by, so the plain zoomValue serves.
    if (steps <= RaisedZoomStep || ZoomFOVLists[RaisedZoomStep] <= 0.0f) return zoomValue;
    float step = ZoomFOVLists[std::clamp(IndexZoom, 0, steps - 1)];
    // For steps 60, 20, 10 and zoomValue 30, step 1 gives 30 and step 2 gives 15.
    return zoomValue * step / ZoomFOVLists[RaisedZoomStep];
}

void Gun::FollowFieldOfView() {
    if (!NormalCamera) return;
    float target = Zooming ? ScopeFieldOfView() : restFieldOfView_;
    // Covers a tenth of the remaining gap per update: from 60 towards 30 it goes to 57, then 54.3.
    NormalCamera->fieldOfView += (target - NormalCamera->fieldOfView) * 0.1f;
}

// Request 3 lasts one update and restarts the timer; state 4 then holds for 0.8 * 0.5 = 0.4 s
// before the rifle is idle and Fire can shoot.
void Gun::AdvanceCycle() {
    stateTime_ += Time::deltaTime;
    switch (state_) {
        case 3:
            state_ = 4;
            stateTime_ = 0.0f;
            break;
        case 4:
            if (stateTime_ >= 0.8f * RaiseDuration) {
                state_ = 0;
                Clip = InfinityAmmo ? ClipSize : std::min(ClipSize, AmmoPack);
            }
            break;
        default:
            break;
    }
}

void Gun::UpdateFixedGun() {
    if (!model || !fpsController) return;
    float speed = std::min(10.0f, fpsController->RigSpeed() * 0.5f);
    float amplitude = 0.1f, frequency = 1.0f;
    // Zero frequency freezes the bob: sin gives 0 and cos gives 1, so the model settles at a fixed
    // height of 0.015. A RigSpeed of 6 halves to 3 and gets the widest, fastest bob.
    if (speed < 1.0f) amplitude = 0.05f, frequency = 0.0f;
    if (speed > 2.0f) amplitude = 0.2f, frequency = 1.4f;
    float t = Time::fixedTime, step = Time::fixedDeltaTime;
    Vector3 bob{std::sin(5.0f * frequency * t) * 0.2f * amplitude,
                std::cos(10.0f * frequency * t) * 0.3f * amplitude, 0.0f};
    Transform* m = model->transform();
    // The cap at 1 keeps a long step from overshooting; a step of 0.02 s moves the model 8% of the
    // way.
    m->SetLocalPosition(Vector3::Lerp(m->localPosition(), bob, std::min(1.0f, 4.0f * step)));
}

}  // namespace stel
