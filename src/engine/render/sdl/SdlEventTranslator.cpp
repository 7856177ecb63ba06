/*
 * Maps one SDL event to at most one engine event, with an empty result for those the engine does
 * not take. Translate switches on the event type, scales positions by the sizes last given to
 * SetSizes, and looks keys up in two separate tables, one for key codes and one for text editing.
 * SetSizes has to be called again whenever the window or its drawable area changes size, since
 * positions are computed from the stored values.
 */
#include "engine/render/sdl/SdlEventTranslator.h"

#include <algorithm>

namespace stel {

void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
    // At least 1, because FromWindow divides by the window size.
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
    pixelWidth_ = std::max(pixelWidth, 1);
    pixelHeight_ = std::max(pixelHeight, 1);
}

// Scales window units to pixels and turns y over, as SDL counts it from the top. With an 800x600
// window and a 1600x1200 drawable, (200, 100) becomes (400, 1000).
Vector2 SdlEventTranslator::FromWindow(int x, int y) const {
    float sx = static_cast<float>(pixelWidth_) / windowWidth_,
          sy = static_cast<float>(pixelHeight_) / windowHeight_;
    return {x * sx, pixelHeight_ - y * sy};
}

// The cast for letters and digits relies on KeyCode giving them the same numbers as SDL. Function
// keys are shifted by their distance from F1, so F3 is KeyCode::F1 + 2. Keys outside the table
// give None.
KeyCode SdlEventTranslator::KeyOf(SDL_Keycode key) {
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return static_cast<KeyCode>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        // The back button of Android devices acts as Escape.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            return KeyCode::None;
    }
}

// Independent of KeyOf, and a key can be in both tables: Backspace has a key code and an edit key,
// while Home has only an edit key.
std::optional<EditKey> SdlEventTranslator::EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE:
            return EditKey::Backspace;
        case SDLK_DELETE:
            return EditKey::Delete;
        case SDLK_LEFT:
            return EditKey::Left;
        case SDLK_RIGHT:
            return EditKey::Right;
        case SDLK_HOME:
            return EditKey::Home;
        case SDLK_END:
            return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return EditKey::Submit;
        default:
            return std::nullopt;
    }
}

std::optional<PlatformEvent> SdlEventTranslator::Translate(const SDL_Event& e) const {
    using K = PlatformEvent::Kind;
    PlatformEvent out;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = K::MouseMove;
            out.position = FromWindow(e.motion.x, e.motion.y);
            return out;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            // Left is 0, right is 1, and the middle button shares 2 with any extra buttons.
            int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
            out.kind = e.type == SDL_MOUSEBUTTONDOWN ? K::MouseDown : K::MouseUp;
            out.button = button;
            out.position = FromWindow(e.button.x, e.button.y);
            return out;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            out.kind = K::Wheel;
            // With flipped scrolling SDL reports the opposite sign, so negating it gives the same
            // direction for both settings.
            out.wheel =
                static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            return out;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats of a held key pass only if the key edits text, so holding Backspace goes on
            // deleting while holding a letter sends no more key events.
            if (e.key.repeat && e.type == SDL_KEYDOWN && !EditKeyOf(e.key.keysym.sym)) return std::nullopt;
            out.kind = e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
            // A repeat carries no key code, only its edit key, so it does not look like a new
            // press.
            out.key = e.key.repeat ? KeyCode::None : KeyOf(e.key.keysym.sym);
            out.editKey = EditKeyOf(e.key.keysym.sym);
            return out;
        case SDL_TEXTINPUT:
            out.kind = K::Text;
            out.text = e.text.text;
            return out;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            out.kind = e.type == SDL_FINGERDOWN ? K::FingerDown
                       : e.type == SDL_FINGERUP ? K::FingerUp
                                                : K::FingerMove;
            out.finger = static_cast<long long>(e.tfinger.fingerId);
            // Finger positions are shares of the window from 0 to 1, not window units, so
            // FromWindow does not apply. At a height of 1200 pixels, y = 0.25 from the top becomes
            // 900 from the bottom.
            out.position = {e.tfinger.x * pixelWidth_, (1.0f - e.tfinger.y) * pixelHeight_};
            return out;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
            out.kind = K::FocusLost;
            return out;
        default:
            return std::nullopt;
    }
}

}  // namespace stel
