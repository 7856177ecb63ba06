#pragma once
// The look of the menu scene in one place: its colours, panel titles, back buttons and dialog boxes, so
// every screen of the menu reads alike.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "scenes/UiFactory.h"

namespace stel {

class Button;
class Dropdown;
class InputField;
class Toggle;
class GameObject;
class MainMenuManager;
class Text;

namespace MenuStyle {
constexpr Color Backdrop{0.05f, 0.08f, 0.13f, 1.0f};
constexpr Color Box{0.09f, 0.13f, 0.2f, 1.0f};
constexpr Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color Card{0.13f, 0.18f, 0.27f, 1.0f};
constexpr Color Muted{0.7f, 0.76f, 0.85f, 1.0f};
constexpr Color DarkText{0.1f, 0.08f, 0.02f, 1.0f};
}  // namespace MenuStyle

// A dialog box on a dim cover: the overlay object, its box and its message line.
struct MenuDialog {
    GameObject* root = nullptr;
    GameObject* box = nullptr;
    Text* title = nullptr;
    Text* message = nullptr;
};

class MenuWidgets {
public:
    // The header along the top of every menu screen, in canvas units.
    static constexpr float kHeaderHeight = 130.0f;
    // The whole canvas below the header, on any screen shape.
    static GameObject* ScreenArea(const std::string& name, GameObject* parent);
    // A full-screen panel of the menu below the header, hidden, with its title.
    static GameObject* Screen(const std::string& name, GameObject* parent, const std::string& title);
    // "BACK" in the upper left of a screen: one step back in the menu.
    static Button* BackButton(GameObject* screen, MainMenuManager* menu);
    // An overlay with a box, a title and a message, hidden; buttons go in with DialogButton.
    static MenuDialog Dialog(const std::string& name, GameObject* parent, const std::string& title,
                             const std::string& message, Vector2 size = {980, 560});
    // A button along the bottom of a dialog box: column of count.
    static Button* DialogButton(const MenuDialog& dialog, const std::string& caption, int column, int count,
                                std::function<void()> onClick);
    // A dialog with a single "CLOSE" that closes it.
    static MenuDialog Notice(const std::string& name, GameObject* parent, const std::string& title,
                             const std::string& message, MainMenuManager* menu);
    // A figure of a dialog at height y of its box: the caption, and a number in gold beside it, after a
    // coin when it counts gold.
    static Text* DialogFigure(const MenuDialog& dialog, const std::string& caption, float y,
                              bool gold = true);
    // A button with the gold face of the main actions and dark letters.
    static Button* GoldButton(const std::string& name, GameObject* parent, const UiPlace& place,
                              const std::string& caption, std::function<void()> onClick);
    // A switch with its caption at height y of its parent: a box that shows a check mark while on.
    static Toggle* Switch(GameObject* parent, const std::string& caption, float y);
    // A one-line text entry showing the placeholder while empty.
    static InputField* TextField(const std::string& name, GameObject* parent, const UiPlace& place,
                                 const std::string& placeholder);
    // A drop-down list whose caption shows the chosen option's picture and text.
    static Dropdown* Picker(const std::string& name, GameObject* parent, const UiPlace& place);
};

}  // namespace stel
