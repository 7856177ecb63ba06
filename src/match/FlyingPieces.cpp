/*
 * Throws a broken object's pieces and lets them fall. Start gives each piece one velocity under
 * the same index, and Update integrates gravity, position and spin until the piece reaches
 * groundHeight.
 */
#include "match/FlyingPieces.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace stel {

void FlyingPieces::Start() {
    // The pieces keep to the world, not to the target that broke.
    transform()->SetParent(nullptr);
    const Vector3 away = -transform()->forward();
    const Vector3 side = transform()->right(), up = transform()->up();
    const int count = static_cast<int>(pieces.size());
    velocities_.clear();
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(std::max(count, 1));
        // The upward share runs from 0 to 1, so this term throws nothing downward: of four pieces,
        // the second goes straight up at 1 and the fourth gets 0.
        const Vector3 out = side * std::cos(a) + up * (0.5f + 0.5f * std::sin(a));
        velocities_.push_back((away * 0.6f + out) * speed);
    }
}

void FlyingPieces::Update() {
    const float dt = Time::deltaTime;
    for (size_t i = 0; i < pieces.size() && i < velocities_.size(); ++i) {
        Transform* piece = pieces[i].get();
        if (!piece) continue;
        Vector3 at = piece->position();
        if (at.y <= groundHeight) continue;  // lying where it fell
        velocities_[i] += Physics::gravity * dt;
        at += velocities_[i] * dt;
        // Clamping to exactly groundHeight makes the test above hold from the next frame on, which
        // ends the motion.
        at.y = std::max(at.y, groundHeight);
        piece->SetPosition(at);
        piece->Rotate(Vector3{1.0f, 0.6f, 0.3f} * (spin * dt));
    }
}

}  // namespace stel
