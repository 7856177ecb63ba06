#pragma once
// The rifle: zoom steps, readiness, the raise, the fired ray with the wind offset and the bullet it
// spawns.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class AudioClip;
class AudioSource;
class Camera;
class RifleRecoil;
class FPSController;
class PlayerInputController;

// Where a bullet starts and which way it flies: what a rival's copy of the rifle needs to replay a shot.
struct BulletPose {
    Vector3 position;
    Quaternion rotation;
};

class Gun : public MonoBehaviour {
public:
    // Seconds the raise ("Reload" pose) takes; the rifle is up at 0.8 of it.
    static constexpr float RaiseDuration = 0.5f;
    // The zoom step the scope comes up on; there the view is the weapon's zoomValue.
    static constexpr int32_t RaisedZoomStep = 1;

    bool Active = true;
    Ref<GameObject> Bullets;
    float LifeTimeBullet = 5.0f;
    Ref<Camera> NormalCamera;
    Ref<Transform> bulletExitPoint;
    float FireRate = 0.2f;
    float KickPower = 10.0f;
    std::vector<float> ZoomFOVLists;
    float zoomValue = 30.0f;
    int32_t IndexZoom = 0;
    Vector2 Offset;
    int32_t Spread = 0;
    float CooldownTime = 0.8f;
    float BoltTime = 0.35f;
    float MouseSensitive = 1.0f;
    float MouseSensitiveZoom = 0.5f;
    bool Zooming = false;
    bool isGunReadyToShoot = false;
    bool isShotCanceld = false;
    bool isReloading = false;
    bool SemiAuto = false;
    bool InfinityAmmo = true;
    int32_t BulletNum = 1;
    int32_t Clip = 30, ClipSize = 30, AmmoIn = 1, AmmoPack = 90, AmmoPackMax = 90;
    bool HideGunWhileZooming = true;
    std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt";
    Ref<GameObject> scope;
    Ref<PlayerInputController> inputController;
    float noiseX = 0.1f, noiseY = 0.1f;
    std::shared_ptr<const AudioClip> SoundFire;
    Ref<AudioSource> audioSource;
    Ref<GameObject> MuzzleFX;  // template, shown for 3 s at the muzzle
    Ref<FPSController> fpsController;
    Ref<GameObject> model;  // the rifle's visible model
    Ref<RifleRecoil> recoil;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    virtual void UpdateFixedGun();
    virtual void UpdateGun();
    virtual void ZoomDelta(int plus);
    virtual void Reload();
    virtual void Zoom();
    virtual void ZoomToggle();
    virtual void OffsetAdjust(float x, float y);
    virtual void ShootAnimation();
    virtual void Shoot();
    // The shot of a network match: fired as Shoot fires, every bullet from the pose the shot call carried.
    void ShootFrom(const BulletPose& pose);
    // Lowers the rifle: out of the scope, not ready, the raise undone.
    virtual void CancelShooting();

    void SetActive(bool active);
    void SetZoom();
    void SetZoomout();
    void setZoomIndex() { IndexZoom = 2; }
    // The field of view through the scope at the current zoom step: zoomValue on the raised step, the
    // other steps of ZoomFOVLists in the same proportion to it.
    float ScopeFieldOfView() const;
    // The raise started by Reload has finished and no shot has been taken since.
    bool IsRaised() const { return isReloading && state_ == 0; }

    Vector3 getFiringPoint() const;
    Quaternion getBulletRotation() const;
    Vector3 getFiringDirection() const;
    // The pose Shoot gives its next bullet: towards the wind-carried point under the view, else along the
    // view with the weapon's spread.
    BulletPose AimedBulletPose();
    // Where the wind carries a bullet aimed at point: P + (-cos a * d, sin a * d, 0), d from the wind.
    static Vector3 WindAimPoint(Vector3 point);

private:
    void ShowScope(bool visible);
    void ShowCancelButton(bool visible);
    void Fire(const std::optional<BulletPose>& pose);
    void FireOneBullet(const std::optional<BulletPose>& pose);
    GameObject* SpawnBullet(Vector3 at, Quaternion rotation);
    void AdvanceCycle();
    void FollowFieldOfView();

    int state_ = 0;  // 0 idle, 3 raise requested, 4 raising
    float stateTime_ = 0.0f;
    float lastShotTime_ = -1000.0f;
    float restFieldOfView_ = 60.0f;
};

}  // namespace stel
