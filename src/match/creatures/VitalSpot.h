#pragma once
// A scoring part that fells its creature: a hit here lets the body fall as a ragdoll, and the creature
// stands up again as the close-up of the hit ends, ready for the next shot. A creature felled by the
// player's shot tells its Quarry.
#include "match/SC_BulletTarget.h"

namespace stel {

class VitalSpot : public SC_BulletTarget {
public:
    static constexpr float kDownSeconds = 2.8f;  // just inside the close-up, which resets the target at 3 s

    void OnHit(const RaycastHit& hit, SC_Bullet& bullet) override;
    void StandUp();
};

}  // namespace stel
