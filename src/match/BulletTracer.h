#pragma once
// The glow a tracer leaves behind its bullet: as long as the way the bullet covers in a few hundredths of
// a second, so it reads as a streak at full speed and shrinks to nothing in the slowed approach, and
// kept clear of a camera riding behind the bullet, to which it would swell into a bar.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class SC_Bullet;

class BulletTracer : public MonoBehaviour {
public:
    Ref<SC_Bullet> bullet;
    Ref<Transform> streak;               // a unit box along z, stretched back from the bullet
    std::vector<Ref<Transform>> riders;  // the cameras that may ride behind the bullet, children of it
    float seconds = 0.04f;
    float width = 0.01f;
    float maxLength = 3.0f;
    float clearance = 0.6f;  // how far the streak's end stays ahead of a riding camera

    void LateUpdate() override;
    // How long the streak is drawn now.
    float Length() const;
};

}  // namespace stel
