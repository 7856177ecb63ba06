/*
 * Turns script gestures into PlatformEvents and hands them at once, in order, to the one input_
 * this object owns. Press, Release and Wheel send a move first, so that the pointer is at the
 * point before the button or wheel acts.
 */
#include "uiscript/ScriptInput.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace stel {

namespace {
PlatformEvent Mouse(PlatformEvent::Kind kind, Vector2 screen) {
    PlatformEvent e;
    e.kind = kind;
    e.position = screen;
    return e;
}
}  // namespace

void ScriptInput::Press(Vector2 screen) {
    input_.Handle(Mouse(PlatformEvent::Kind::MouseMove, screen));
    input_.Handle(Mouse(PlatformEvent::Kind::MouseDown, screen));
}

void ScriptInput::MoveTo(Vector2 screen) {
    input_.Handle(Mouse(PlatformEvent::Kind::MouseMove, screen));
}

void ScriptInput::Release(Vector2 screen) {
    input_.Handle(Mouse(PlatformEvent::Kind::MouseMove, screen));
    input_.Handle(Mouse(PlatformEvent::Kind::MouseUp, screen));
}

void ScriptInput::Wheel(Vector2 screen, float steps) {
    input_.Handle(Mouse(PlatformEvent::Kind::MouseMove, screen));
    // The wheel event is given no position; the move before it says where the wheel turns.
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Wheel;
    e.wheel = steps;
    input_.Handle(e);
}

void ScriptInput::Key(UiCommand::KeyName key, bool down) {
    PlatformEvent e;
    e.kind = down ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp;
    e.key = key == UiCommand::KeyName::Back ? KeyCode::Escape : KeyCode::Return;
    // Enter also carries the edit action that submits a text field, on the way down and on the way
    // up.
    if (key == UiCommand::KeyName::Enter) e.editKey = EditKey::Submit;
    input_.Handle(e);
}

void ScriptInput::Type(const std::string& utf8) {
    PlatformEvent e;
    e.kind = PlatformEvent::Kind::Text;
    e.text = utf8;
    input_.Handle(e);
}

Vector2 ScriptInput::FromTopLeft(Vector2 point) {
    // Flips y only: on a screen 720 high, y 100 from the top is 620 from the bottom.
    return {point.x, static_cast<float>(Screen::height) - point.y};
}

void ScriptInput::SizeCanvasesToScreen() {
    Canvas::SizeRootCanvases({static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
}

}  // namespace stel
