#pragma once
// Sizes its object's rectangle to what the layout group beside it needs, along the chosen axes (the
// content of a scroll view grows with its items). The layout group applies it before placing children.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace stel {

class RectTransform;

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode : int { Unconstrained = 0, PreferredSize = 1 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Fit(RectTransform& rect, Vector2 preferred) const;
};

}  // namespace stel
