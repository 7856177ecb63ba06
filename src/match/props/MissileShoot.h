#pragma once
// A missile launcher a scene can carry; the game fires none, so it only registers itself.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Collider;
class NetworkView;
class Transform;

class MissileShoot : public MonoBehaviour {
public:
    static inline Ref<MissileShoot> instance;

    Ref<GameObject> gun;
    float bulletVelocity = 50.0f;
    Ref<Collider> collider;
    float missileCheckTime = 0.0f;
    Ref<Transform> target;
    Ref<NetworkView> networkView;

    void Awake() override;
    void Fire() {}
    void RayCast() {}
};

}  // namespace stel
