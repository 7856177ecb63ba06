#pragma once
// Makes UI objects the way a scene editor lays them out: a rectangle anchored at one point of its
// parent (fractions, 0,0 at the lower left) with its centre placed by an offset in canvas units.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextAnchor.h"

namespace stel {

class GameObject;
class Text;
class Image;
class Button;

// Anchor points of a parent rectangle.
namespace UiAnchor {
constexpr Vector2 Centre{0.5f, 0.5f};
constexpr Vector2 Top{0.5f, 1.0f};
constexpr Vector2 Bottom{0.5f, 0.0f};
constexpr Vector2 TopLeft{0.0f, 1.0f};
constexpr Vector2 TopRight{1.0f, 1.0f};
constexpr Vector2 BottomLeft{0.0f, 0.0f};
constexpr Vector2 BottomRight{1.0f, 0.0f};
}  // namespace UiAnchor

// The game's gold, for coins, medals and rewards.
constexpr Color kUiGold{1.0f, 0.82f, 0.2f, 1.0f};

struct UiPlace {
    Vector2 anchor{0.5f, 0.5f};
    Vector2 position;
    Vector2 size{100.0f, 100.0f};
};

class UiFactory {
public:
    // A canvas of 1920 x 1080 reference units. The screens around the match expand it, so that their
    // 1920 x 1080 layout fits whole on any screen shape, the spare room going along the longer side.
    static GameObject* Canvas(const std::string& name, int sortingOrder = 0,
                              stel::Canvas::ScaleMode mode = stel::Canvas::ScaleMode::MatchWidthOrHeight);
    static GameObject* Panel(const std::string& name, GameObject* parent, const UiPlace& place);
    // A panel covering its parent.
    static GameObject* Overlay(const std::string& name, GameObject* parent);
    static Text* Label(const std::string& name, GameObject* parent, const UiPlace& place,
                       const std::string& text, int fontSize,
                       TextAnchor alignment = TextAnchor::MiddleCenter);
    static Image* Picture(const std::string& name, GameObject* parent, const UiPlace& place, SpritePtr sprite,
                          Color color = Color::white());
    // A button with a caption; onClick, when given, is wired to the button's click.
    static Button* LabelledButton(const std::string& name, GameObject* parent, const UiPlace& place,
                                  const std::string& caption, std::function<void()> onClick);
    // A figure in gold: a coin, then the number to its right, the pair centred on place's centre with room
    // for numbers of up to digits digits; the number's label is returned.
    static Text* CoinFigure(const std::string& name, GameObject* parent, const UiPlace& place, int fontSize,
                            int digits = 5);
    // A picture of the game's picture library, by id.
    static SpritePtr Icon(const std::string& id);
    // A label for text of any length (a name, a country): it shrinks down to minSize to fit its box.
    static Text* Shrinking(Text* label, int minSize);
    // The object, switched off: shown later by the game.
    static GameObject* Hidden(GameObject* obj);
};

}  // namespace stel
