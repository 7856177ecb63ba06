/*
 * Sets the world position from the starting point each frame, so the bobbing does not drift.
 */
#include "match/props/Floater.h"

#include <cmath>

#include "engine/core/Time.h"

namespace stel {

void Floater::Start() {
    posOffset = transform()->position();
}

void Floater::Update() {
    transform()->Rotate(Vector3{0.0f, Time::deltaTime * degreesPerSecond, 0.0f}, true);
    tempPos = posOffset;
    // With frequency 1 a full bob takes 2 s, since the angle grows by pi a second.
    tempPos.y += amplitude * std::sin(Mathf::PI * frequency * Time::fixedTime);
    transform()->SetPosition(tempPos);
}

}  // namespace stel
