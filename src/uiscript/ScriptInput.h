#pragma once
// The mouse and keyboard of a UI script: window events made up at screen points and handed to the
// same platform input a window feeds, so the UI and the game hear exactly what a player's hand makes.
#include <string>

#include "engine/core/Math.h"
#include "engine/render/PlatformInput.h"
#include "uiscript/UiScript.h"

namespace stel {

class ScriptInput {
public:
    // Points are pixels from the lower left, as the event system takes them.
    void Press(Vector2 screen);
    void MoveTo(Vector2 screen);
    void Release(Vector2 screen);
    // Steps of the wheel with the pointer at the point; positive turns it away from the player.
    void Wheel(Vector2 screen, float steps);
    void Key(UiCommand::KeyName key, bool down);
    void Type(const std::string& utf8);

    // A script's point, pixels from the top left as on a screenshot, in the event system's terms.
    static Vector2 FromTopLeft(Vector2 point);
    // Headless runs draw nothing, so nothing sizes the canvases; they get the screen's size, as a window
    // gives them, so points mean the same headless and in a window.
    static void SizeCanvasesToScreen();

private:
    PlatformInput input_;
};

}  // namespace stel
