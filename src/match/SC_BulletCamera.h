#pragma once
// The slowed bullet camera: when its approach animation ends it speeds the bullet up to the target.
#include "engine/anim/AnimationEventHandlers.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class MeshRenderer;
class SC_Bullet;

class SC_BulletCamera : public MonoBehaviour, public AnimationEventHandlers {
public:
    Ref<SC_Bullet> ScBullet;
    Ref<MeshRenderer> renderer;

    SC_BulletCamera() { RegisterAnimationEvent("OnSpeedUPAnimation", &SC_BulletCamera::OnSpeedUPAnimation); }
    SC_BulletCamera(const SC_BulletCamera& other) : SC_BulletCamera() {
        ScBullet = other.ScBullet;
        renderer = other.renderer;
    }
    // Raised by the camera's animation when the slowed approach ends.
    void OnSpeedUPAnimation();
};

}  // namespace stel
