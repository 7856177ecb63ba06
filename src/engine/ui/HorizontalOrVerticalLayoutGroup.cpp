/*
 * Lays children out in a line: sizes add up along the line, while the largest one counts across
 * it. Arrange aligns the whole block along the line and moves a cursor past each child and the
 * spacing; across the line it aligns each child separately.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace stel {

Vector2 HorizontalOrVerticalLayoutGroup::BlockSize(const std::vector<RectTransform*>& children, Rect) const {
    Vector2 block;
    for (RectTransform* c : children) {
        Vector2 s = c->size();
        if (vertical_) {
            block.y += s.y;
            block.x = std::max(block.x, s.x);
        } else {
            block.x += s.x;
            block.y = std::max(block.y, s.y);
        }
    }
    // The empty check matters because size() - 1 is unsigned and would wrap to a huge number.
    // Three children with spacing 10 add 20.
    float gaps = spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
    (vertical_ ? block.y : block.x) += gaps;
    return block;
}

void HorizontalOrVerticalLayoutGroup::Arrange(const std::vector<RectTransform*>& children, Rect area) {
    std::vector<Vector2> sizes;
    for (RectTransform* c : children)
        sizes.push_back(c->size());
    Vector2 block = BlockSize(children, area);
    Vector2 topLeft = BlockTopLeft(area, block), f = AnchorFraction(childAlignment);
    float cursor = vertical_ ? topLeft.y : topLeft.x;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vector2 s = sizes[i];
        Rect r;
        if (vertical_) {
            r = {area.x + (area.width - s.x) * f.x, cursor - s.y, s.x, s.y};
            cursor -= s.y + spacing;
        } else {
            r = {cursor, area.y + (area.height - s.y) * f.y, s.x, s.y};
            cursor += s.x + spacing;
        }
        Place(children[i], r);
    }
}

}  // namespace stel
