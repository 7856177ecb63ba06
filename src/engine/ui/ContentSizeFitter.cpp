/*
 * Replaces the width, the height or both of a rectangle with the preferred size, while an
 * unconstrained axis keeps its current size.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/RectTransform.h"

namespace stel {

void ContentSizeFitter::Fit(RectTransform& rect, Vector2 preferred) const {
    Vector2 size = rect.size();
    if (horizontalFit == FitMode::PreferredSize) size.x = preferred.x;
    if (verticalFit == FitMode::PreferredSize) size.y = preferred.y;
    rect.SetSizeWithCurrentAnchors(size);
}

}  // namespace stel
