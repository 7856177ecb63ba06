#pragma once
// Turns a body into a ragdoll: its parts are held by the animation until OnDead lets them fall, pushed
// away from the side that shot, while the game slows for a moment.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Rigidbody;

class RagDollManager : public MonoBehaviour {
public:
    static constexpr float kSlowMotion = 0.5f;
    static constexpr float kSlowSeconds = 0.5f;  // of scaled time

    Vector3 force{1.0f, 0.2f, 0.0f};
    int playerId = -1;  // 0 or 1 for a shooter's body; the push points away from its rival
    bool isDead = false;

    void Start() override;
    void OnDead();
    void ResetTimeScale();
    // Stands the body up again as it was before it fell.
    void Revive();

private:
    struct Pose {
        Ref<Transform> part;
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<Rigidbody*> Bodies() const;
    void Hold(bool held);

    std::vector<Pose> pose_;
};

}  // namespace stel
