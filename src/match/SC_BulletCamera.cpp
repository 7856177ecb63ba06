/*
 * Ends the slowed approach when the camera's animation raises its event, restoring game speed and
 * setting the bullet's multiplier from its distance: 100 units give 190.
 */
#include "match/SC_BulletCamera.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "match/SC_Bullet.h"

namespace stel {

namespace {
constexpr float kSpeedUpPerUnit = 1.9f;
}  // namespace

void SC_BulletCamera::OnSpeedUPAnimation() {
    if (!ScBullet) {
        // With no bullet left to call SpeedUp on, normal speed is restored here.
        Time::timeScale = 1.0f;
        return;
    }
    ScBullet->SpeedUp(ScBullet->distance * kSpeedUpPerUnit);
    if (ScBullet->bulletEffect) {
        ScBullet->bulletEffect->SetActive(false);
        ScBullet->bulletEffect->SetActive(true);
    }
    if (renderer) renderer->SetEnabled(true);
}

}  // namespace stel
