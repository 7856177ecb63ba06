#pragma once
// Children one after another, left to right or top to bottom, each keeping its own size.
#include "engine/ui/LayoutGroup.h"

namespace stel {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool isVertical() const { return vertical_; }

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    Vector2 BlockSize(const std::vector<RectTransform*>& children, Rect area) const override;
    void Arrange(const std::vector<RectTransform*>& children, Rect area) override;

private:
    bool vertical_;
};

}  // namespace stel
