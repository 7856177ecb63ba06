/*
 * Times, aims and releases the shots of a bot's rifle. StartFireDummy schedules ShootBullet, which
 * turns the muzzle to a point beside the mark and passes its pose to FireBullet; in a rush match
 * ShootBullet also schedules its own successor. FireBullet neither aims nor schedules, so a pose
 * decided elsewhere can go straight to it.
 */
#include "match/DummyGunController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "match/GamePlayController.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerInputController.h"
#include "match/SC_Bullet.h"

namespace stel {

void DummyGunController::Start() {
    Owner();
    if (MultiPlayerGame::isRushMode && GunCameraAI) GunCameraAI->SetActive(false);
}

PlayerInputController* DummyGunController::Owner() {
    if (!inputController)
        inputController = transform()->root()->gameObject()->GetComponent<PlayerInputController>();
    return inputController.get();
}

void DummyGunController::StartFireDummy() {
    float delay = MultiPlayerGame::isRushMode ? RushFirstDelay : TurnDelay;
    Invoke("ShootBullet", delay, [this] { ShootBullet(); });
}

void DummyGunController::ShootBullet() {
    GamePlayController* controller = GamePlayController::instance.get();
    if (controller) controller->OnShotTaken();
    // A random direction and a radius from a third of AI_DEAVITION up to the whole of it place the
    // aim on a ring in the world's x-y plane. With AI_DEAVITION 0.3 and theta at 90 degrees, the
    // aim lies 0.1 to 0.3 above the mark.
    float theta = static_cast<float>(Random::Range(0, 360)) * Mathf::Deg2Rad;
    float error = Random::Range(MConstants::AI_DEAVITION / 3.0f, MConstants::AI_DEAVITION);
    Vector3 mark =
        controller && controller->aiLookTransform ? controller->aiLookTransform->position() : Vector3{};
    Vector3 aim = mark + Vector3{-std::cos(theta) * error, std::sin(theta) * error, 0.0f};
    Transform* muzzle = aiBulletTransform ? aiBulletTransform.get() : transform();
    muzzle->LookAt(aim);
    FireBullet(muzzle->position(), muzzle->rotation());
    // Tested after firing, so a shot pending when the match ends is still fired but has no
    // successor.
    if (MultiPlayerGame::isRushMode && !MConstants::isGameOver)
        Invoke("ShootBullet", RushInterval, [this] { ShootBullet(); });
}

void DummyGunController::FireBullet(Vector3 at, Quaternion rotation) {
    if (audiosource && SoundGunFire) audiosource->PlayOneShot(SoundGunFire);
    if (!Bullets) return;
    GameObject* bullet = GameObject::Instantiate(Bullets.get(), at, rotation);
    if (auto* b = bullet->GetComponent<SC_Bullet>()) b->playerContoller = Owner();
    Destroy(bullet, BulletLifetime);
}

}  // namespace stel
