#include "match/PlateEffect.h"

#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"

namespace stel {

void PlateEffect::OnEnable() {
    Vector3 push = -transform()->forward() * PieceImpulse;
    Vector3 at = transform()->position();
    for (auto& piece : rigidbodyList) {
        if (!piece) continue;
        piece->transform()->SetParent(nullptr);
        piece->AddForceAtPosition(push, at, ForceMode::Impulse);
        Destroy(piece->gameObject(), PieceLifetime);  // the pieces lie a while, then clear the range
    }
}

}  // namespace stel
