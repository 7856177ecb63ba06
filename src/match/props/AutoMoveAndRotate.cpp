/*
 * Adds a step of local movement and rotation per frame, scaled by frame time; with ignoreTimescale
 * it keeps its pace through slow motion.
 */
#include "match/props/AutoMoveAndRotate.h"

#include "engine/core/Time.h"

namespace stel {

void AutoMoveAndRotate::Update() {
    const float dt = ignoreTimescale ? Time::unscaledDeltaTime : Time::deltaTime;
    transform()->SetLocalPosition(transform()->localPosition() + moveUnitsPerSecond * dt);
    transform()->Rotate(rotateDegreesPerSecond * dt);
}

}  // namespace stel
