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

    SC_BulletCamera() { RegisterHandlers(); }
    // References are copied by construction so that a copy of the bullet points at its own parts.
    SC_BulletCamera(const SC_BulletCamera& other)
        : MonoBehaviour(other), ScBullet(other.ScBullet), renderer(other.renderer) {
        RegisterHandlers();
    }
    // Raised by the camera's animation when the slowed approach ends.
    void OnSpeedUPAnimation();

private:
    void RegisterHandlers() {
        RegisterAnimationEvent("OnSpeedUPAnimation", &SC_BulletCamera::OnSpeedUPAnimation);
    }
};

}  // namespace stel
