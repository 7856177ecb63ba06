#pragma once
// An integer label that slides to each new value; any change takes 1 / animationTime seconds.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class SlidingNumber : public MonoBehaviour {
public:
    Ref<Text> numberText;
    float animationTime = 1.0f;
    float initialNumber = 0.0f;
    float desiredNumber = 0.0f;
    float currentNumber = 0.0f;

    void Update() override;

    // Jumps to v without moving; the label is left to its owner.
    void SetDefault(float v);
    void SetNumber(float v);
    // Aims d further than the current target, never below 0.
    void AddToNumber(float d);
};

}  // namespace stel
