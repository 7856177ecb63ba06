#pragma once
// Turns SDL's events into the engine's window events: pixel positions from the lower left of the drawable
// area, SDL keys as the engine's key codes. Touches come as finger events only; the mouse events SDL
// makes up from them are dropped, so a tap is not seen twice.
#include <optional>

#include <SDL.h>

#include "engine/render/PlatformEvent.h"

namespace stel {

class SdlEventTranslator {
public:
    // The window's size in SDL's units and the drawable size in pixels, for scaling positions.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
    std::optional<PlatformEvent> Translate(const SDL_Event& e) const;
    static KeyCode KeyOf(SDL_Keycode key);
    static std::optional<EditKey> EditKeyOf(SDL_Keycode key);

private:
    Vector2 FromWindow(int x, int y) const;
    int windowWidth_ = 1, windowHeight_ = 1, pixelWidth_ = 1, pixelHeight_ = 1;
};

}  // namespace stel
