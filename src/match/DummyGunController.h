#pragma once
// A shooter's third-person rifle; on a bot it fires the bot's shots: once per turn, 4 s after the turn
// starts, or every 8 s in a rush match, at the bot's aim point with an error bounded by the level.
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Animator;
class AudioClip;
class AudioSource;
class PlayerInputController;

class DummyGunController : public MonoBehaviour {
public:
    static constexpr float TurnDelay = 4.0f;
    static constexpr float RushFirstDelay = 3.5f;
    static constexpr float RushInterval = 8.0f;
    static constexpr float BulletLifetime = 10.0f;

    std::shared_ptr<const AudioClip> SoundGunFire;
    std::shared_ptr<const AudioClip> SoundReloadEnd;
    Ref<AudioSource> audiosource;
    Ref<Transform> aiBulletTransform;
    Ref<GameObject> Bullets;
    Ref<GameObject> GunCameraAI;
    Ref<PlayerInputController> inputController;
    Ref<Animator> animator;

    void Start() override;
    void StartFireDummy();
    void ShootBullet();
    // The shot's sound and a bullet of this shooter from that pose: the bot's aimed shot, or a remote
    // human's shot as its owner fired it.
    void FireBullet(Vector3 at, Quaternion rotation);

private:
    PlayerInputController* Owner();
};

}  // namespace stel
