#pragma once
// Base of the components that place their active children's rectangles. They place them each frame
// after the updates; SetLayout places them at once. A ContentSizeFitter beside the group first sizes it
// to what its children need.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace stel {

class RectTransform;

class LayoutGroup : public MonoBehaviour {
public:
    RectOffset padding;
    // Where the block of children sits when it is smaller than the group.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetLayout();
    void LateUpdate() override { SetLayout(); }
    // The children that take part: active ones with a RectTransform, in sibling order.
    std::vector<RectTransform*> LaidOutChildren() const;
    // The size the children and the padding take.
    Vector2 PreferredSize() const;

protected:
    // The size of the block of children when laid out inside area.
    virtual Vector2 BlockSize(const std::vector<RectTransform*>& children, Rect area) const = 0;
    // Places the children inside area, given in the group's own rectangle space.
    virtual void Arrange(const std::vector<RectTransform*>& children, Rect area) = 0;
    // Where a block of this size starts (its upper-left corner) inside area.
    Vector2 BlockTopLeft(Rect area, Vector2 block) const;
    // Makes child occupy the rectangle r of the group's own space, anchored to the upper left.
    void Place(RectTransform* child, Rect r) const;

private:
    Rect Area() const;
};

}  // namespace stel
