#pragma once
// The scope's black surround: the lens as large as the screen's shorter side allows, in the middle, and
// black bars over the rest of the screen, whatever its shape.
#include <array>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class RectTransform;

class ScopeMask : public MonoBehaviour {
public:
    enum Bar { Left, Right, Below, Above };

    Ref<RectTransform> lens;  // the square picture of the lens and its reticle
    std::array<Ref<RectTransform>, 4> bars;

    void OnEnable() override { Fit(); }
    // The screen may change shape while the scope is up (a window resized).
    void LateUpdate() override { Fit(); }
    // Sizes the lens and the bars to the rectangle this object covers.
    void Fit();
};

}  // namespace stel
