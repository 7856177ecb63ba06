#pragma once
// Turns pointer, wheel and keyboard input at screen points into widget calls: the top-most raycast
// target under the point takes the hit, and the nearest widget at or above it that handles the kind of
// input gets it. Screen points are pixels with the origin at the lower left and y up.
//
// Order: canvases by sortingOrder (higher on top; among equal orders the later one), then inside a
// canvas later siblings and children above earlier ones. Inactive objects, disabled graphics, graphics
// with raycastTarget off, graphics under a canvas group that does not block raycasts and points outside
// an enclosing RectMask2D take no hits.
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/EditKey.h"

namespace stel {

class Canvas;
class Component;
class Dropdown;
class GameObject;
class Graphic;
class InputField;

class EventSystem : public EngineSystem {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        Vector2 point;  // in the canvas's units
    };

    // The running engine's event system.
    static EventSystem& current();

    // Pixels the pointer must move after a press before a drag starts.
    float pixelDragThreshold = 10.0f;
    // Rows an open drop-down list moves for one step of the wheel.
    float listRowsPerWheelStep = 2.0f;

    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    void Scroll(Vector2 screen, Vector2 delta);
    // Typed text and editing keys go to the focused input field.
    void TextInput(const std::string& utf8);
    void KeyDown(EditKey key);

    // The top-most hit under a screen point; graphic is null when nothing is hit.
    Hit Raycast(Vector2 screen) const;
    // Every hit under the point, top-most first.
    std::vector<Hit> RaycastAll(Vector2 screen) const;
    // The widget a press and release at the point would click; null when the point reaches none.
    Component* ClickHandlerAt(Vector2 screen) const;

    InputField* focused() const;
    // Moves the focus; the field that had it raises onEndEdit.
    void SetFocus(InputField* field);
    Dropdown* openDropdown() const;
    // Closes any other open list.
    void SetOpenDropdown(Dropdown* dropdown);
    bool isDragging() const { return dragging_; }

private:
    // Stepped by the engine.
    void FrameStart() override;
    void SceneUnloading() override;

    void BeginDrag();
    void Release(Vector2 screen);
    void CloseList(Vector2 screen);
    void DragList(Vector2 screen);
    Vector2 PressCanvasPoint(Vector2 screen) const;
    void ResetPointer();

    Ref<InputField> focused_;
    Ref<Dropdown> open_;
    // The press in progress.
    bool down_ = false;
    bool dragging_ = false;
    Vector2 downScreen_;
    Ref<Canvas> pressCanvas_;
    Ref<Component> press_;        // the click handler pressed, cleared when a drag takes over
    Ref<Component> drag_;         // the drag handler under the press
    Ref<Component> held_;         // the press handler under the press, told when the press ends
    Ref<Component> dropAtPress_;  // the drop handler the press began on, which its release does not drop on
    bool closingList_ = false;    // the press belongs to an open drop-down list
    bool draggingList_ = false;   // that press, begun on the list, scrolls it
    Vector2 listPointer_;         // where the list drag last was, in canvas units
};

}  // namespace stel
