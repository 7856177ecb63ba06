#pragma once
// A sprite tinted by a colour, optionally filled only in part (progress bars, radial timers).
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace stel {

class Image : public Graphic {
public:
    enum class FillMethod : int { None = 0, Horizontal = 1, Radial = 2 };

    SpritePtr sprite;
    FillMethod fillMethod = FillMethod::None;
    // Share of the picture shown with a fill method (horizontal from the left, radial clockwise from the
    // top), from 0 to 1; SetFillAmount keeps it in range.
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    void SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }
};

}  // namespace stel
