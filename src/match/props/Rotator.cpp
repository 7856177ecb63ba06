/*
 * Sets the z angle from a sine of accumulated time; a full swing lasts 2 pi times Period, about
 * 6.3 s at 1.
 */
#include "match/props/Rotator.h"

#include <cmath>

#include "engine/core/Time.h"

namespace stel {

void Rotator::Update() {
    Time += stel::Time::deltaTime;
    const float swing = Period != 0.0f ? Angle * std::sin(Time / Period) : 0.0f;
    transform()->SetLocalEulerAngles({0.0f, 0.0f, swing});
}

}  // namespace stel
