/*
 * SetNumber and AddToNumber set a target and note where the slide begins; Update moves the current
 * value towards it and rewrites the label until the two are equal.
 */
#include "frontend/SlidingNumber.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace stel {

void SlidingNumber::SetDefault(float v) {
    initialNumber = desiredNumber = currentNumber = v;
}

void SlidingNumber::SetNumber(float v) {
    initialNumber = currentNumber;
    desiredNumber = v;
}

void SlidingNumber::AddToNumber(float d) {
    initialNumber = currentNumber;
    desiredNumber = std::max(0.0f, desiredNumber + d);
}

void SlidingNumber::Update() {
    if (currentNumber == desiredNumber) return;
    // The step follows the whole distance, not what is left, so the speed is even: from 0 to 100
    // with animationTime 2 it is 200 a second, done in 0.5 s.
    const float step = animationTime * Time::deltaTime * std::fabs(desiredNumber - initialNumber);
    currentNumber = Mathf::MoveTowards(currentNumber, desiredNumber, step);
    if (numberText) numberText->text = std::to_string(static_cast<long long>(std::trunc(currentNumber)));
}

}  // namespace stel
