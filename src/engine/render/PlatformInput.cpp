/*
 * Sorts window events between the UI and the game's input. Handle takes one event at a time and
 * passes it to a handler that decides the owner by a raycast at press time. That decision is kept
 * in uiHasMouse_ for the left button and uiHasPrimary_ for the first finger, so a drag that leaves
 * a widget still ends where it began. pointer_ records the latest position and press for drawing
 * hover and pressed looks. Events must arrive in the order they happened, since a release relies
 * on what its press stored.
 */
#include "engine/render/PlatformInput.h"

#include <algorithm>

#include "engine/input/InputDriver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace stel {

// An open drop-down list takes the whole pointer, wheel included.
bool PlatformInput::OverUi(Vector2 position) const {
    const EventSystem& events = EventSystem::current();
    return events.openDropdown() || events.Raycast(position).graphic != nullptr;
}

void PlatformInput::Handle(const PlatformEvent& e) {
    using K = PlatformEvent::Kind;
    switch (e.kind) {
        case K::MouseMove:
            pointer_.present = true;
            pointer_.position = e.position;
            InputDriver::MoveMouse(e.position);
            EventSystem::current().PointerMove(e.position);
            break;
        case K::MouseDown:
            MouseDown(e);
            break;
        case K::MouseUp:
            MouseUp(e);
            break;
        case K::Wheel:
            // A wheel step is routed by the last known pointer position, not by a position in the
            // event.
            if (OverUi(pointer_.position))
                EventSystem::current().Scroll(pointer_.position, {0.0f, e.wheel});
            else
                InputDriver::Scroll(e.wheel);
            break;
        case K::KeyDown:
            Key(e, true);
            break;
        case K::KeyUp:
            Key(e, false);
            break;
        case K::Text:
            EventSystem::current().TextInput(e.text);
            break;
        case K::FingerDown:
        case K::FingerMove:
        case K::FingerUp:
            Finger(e);
            break;
        case K::FocusLost:
            // No release events can be counted on once the focus is gone, so held keys and buttons
            // are let go here, or the game would see them as stuck.
            InputDriver::ReleaseAll();
            uiHasMouse_ = false;
            pointer_.down = false;
            break;
    }
}

void PlatformInput::MouseDown(const PlatformEvent& e) {
    pointer_.present = true;
    pointer_.position = e.position;
    if (e.button != 0) {
        InputDriver::PressMouseButton(e.button);
        return;
    }
    pointer_.down = true;
    // Tested before PointerDown, because that call may close an open list and the same spot would
    // then count as the game's.
    uiHasMouse_ = OverUi(e.position);
    // The UI always hears the press: a press beside an open list or a focused field closes or blurs it.
    EventSystem::current().PointerDown(e.position);
    if (!uiHasMouse_) InputDriver::PressMouseButton(0);
}

void PlatformInput::MouseUp(const PlatformEvent& e) {
    pointer_.position = e.position;
    if (e.button != 0) {
        InputDriver::ReleaseMouseButton(e.button);
        return;
    }
    pointer_.down = false;
    EventSystem::current().PointerUp(e.position);
    // The release follows the owner of the press, wherever the pointer is now; the flag is cleared
    // only after it is read.
    if (!uiHasMouse_) InputDriver::ReleaseMouseButton(0);
    uiHasMouse_ = false;
}

void PlatformInput::Key(const PlatformEvent& e, bool pressed) {
    bool typing = EventSystem::current().focused() != nullptr;
    if (pressed && typing && e.editKey) EventSystem::current().KeyDown(*e.editKey);
    // While typing, only presses are withheld. Releases still pass, so a key held before the field
    // took the focus does not stay down for the game.
    if (typing && e.key != KeyCode::Escape && pressed) return;
    if (e.key == KeyCode::None) return;
    if (pressed)
        InputDriver::PressKey(e.key);
    else
        InputDriver::ReleaseKey(e.key);
}

int PlatformInput::FingerId(long long finger) {
    auto it = fingerIds_.find(finger);
    if (it != fingerIds_.end()) return it->second;
    // The lowest number not in use, as touch screens number fingers.
    int id = 0;
    // With numbers 0 and 2 in use, a new finger gets 1.
    while (std::any_of(fingerIds_.begin(), fingerIds_.end(), [&](const auto& f) { return f.second == id; }))
        ++id;
    return fingerIds_[finger] = id;
}

void PlatformInput::Finger(const PlatformEvent& e) {
    using K = PlatformEvent::Kind;
    int id = FingerId(e.finger);
    // Only the first finger down becomes the primary one; later fingers reach the game as touches
    // even over the UI.
    if (e.kind == K::FingerDown && !primaryFinger_) {
        primaryFinger_ = e.finger;
        uiHasPrimary_ = OverUi(e.position);
    }
    bool primary = primaryFinger_ == e.finger;
    if (primary) {
        pointer_.present = true;
        pointer_.position = e.position;
        pointer_.down = e.kind != K::FingerUp;
        if (e.kind == K::FingerDown) EventSystem::current().PointerDown(e.position);
        if (e.kind == K::FingerMove) EventSystem::current().PointerMove(e.position);
        if (e.kind == K::FingerUp) EventSystem::current().PointerUp(e.position);
    }
    if (!(primary && uiHasPrimary_)) {
        TouchPhase phase = e.kind == K::FingerDown   ? TouchPhase::Began
                           : e.kind == K::FingerMove ? TouchPhase::Moved
                                                     : TouchPhase::Ended;
        InputDriver::Touch(id, phase, e.position);
    }
    if (e.kind == K::FingerUp) {
        if (primary) primaryFinger_.reset();
        // Freed only after the Ended touch is sent, since that touch needs the finger's number.
        fingerIds_.erase(e.finger);
    }
}

}  // namespace stel
