/*
 * Spawns one copy of the template at its own position and rotation; an empty template spawns
 * nothing.
 */
#include "match/props/HurdleCreator.h"

#include "engine/core/GameObject.h"

namespace stel {

void HurdleCreator::Start() {
    if (eneyVehicle)
        GameObject::Instantiate(eneyVehicle.get(), transform()->position(), transform()->rotation());
}

}  // namespace stel
