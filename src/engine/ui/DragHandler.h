#pragma once
#include "engine/core/Math.h"

namespace stel {

// A widget moved by dragging the pointer over it. Points are in canvas units.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // True when the drag starts with the press instead of after the pointer has moved a little.
    virtual bool dragsOnPress() const { return false; }
    virtual void OnBeginDrag(Vector2 point) = 0;
    virtual void OnDrag(Vector2 point) = 0;
    virtual void OnEndDrag(Vector2 point) = 0;
};

}  // namespace stel
