/*
 * Puts together the recurring pieces of the menu out of UiFactory's labels, pictures and buttons,
 * and returns the object or component the caller goes on to wire. Screens and dialogs come back
 * hidden, so a caller can finish them before anything shows. The larger pieces rest on the
 * smaller: Screen on ScreenArea, Notice on Dialog and DialogButton. The handlers that reach the
 * menu hold it in a Ref and test it first, so a press without a menu does nothing.
 */
#include "scenes/MenuWidgets.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/MainMenuManager.h"

namespace stel {

namespace {
constexpr float kDialogButtonHeight = 96.0f;
}  // namespace

GameObject* MenuWidgets::ScreenArea(const std::string& name, GameObject* parent) {
    GameObject* area = UiFactory::Overlay(name, parent);
    auto* rect = area->GetComponent<RectTransform>();
    // The size is relative to the stretched parent: 130 units less height, with the centre moved
    // down by half of that, 65. The top edge so drops by the full 130 while the bottom edge stays
    // put. Change both lines together.
    rect->anchoredPosition = {0, -kHeaderHeight / 2};
    rect->sizeDelta = {0, -kHeaderHeight};
    return area;
}

GameObject* MenuWidgets::Screen(const std::string& name, GameObject* parent, const std::string& title) {
    GameObject* screen = ScreenArea(name, parent);
    UiFactory::Label("Title", screen, {UiAnchor::Top, {0, -70}, {1100, 100}}, title, 72)->color = kUiGold;
    return UiFactory::Hidden(screen);
}

Button* MenuWidgets::BackButton(GameObject* screen, MainMenuManager* menu) {
    Ref<MainMenuManager> m(menu);
    return UiFactory::LabelledButton("BackButton", screen, {UiAnchor::TopLeft, {170, -70}, {240, 96}}, "BACK",
                                     [m] {
                                         if (m) m->handleBackMenu();
                                     });
}

MenuDialog MenuWidgets::Dialog(const std::string& name, GameObject* parent, const std::string& title,
                               const std::string& message, Vector2 size) {
    MenuDialog d;
    d.root = UiFactory::Overlay(name, parent);
    // The cover takes the pointer, so nothing under the dialog can be pressed.
    Image* cover = UiFactory::Picture("Cover", d.root, {UiAnchor::Centre, {}, {1920, 1080}},
                                      UiFactory::Icon("white"), MenuStyle::Dim);
    // The 1920 by 1080 given above is only a starting size; stretching makes the dim cover fit a
    // canvas of another shape.
    cover->GetComponent<RectTransform>()->StretchToParent();
    cover->raycastTarget = true;
    d.box = UiFactory::Picture("Box", d.root, {UiAnchor::Centre, {}, size}, UiFactory::Icon("panel"),
                               MenuStyle::Box)
                ->gameObject();
    d.title = UiFactory::Label("Title", d.box, {UiAnchor::Top, {0, -70}, {size.x - 80, 90}}, title, 64);
    d.title->color = kUiGold;
    // Sized to stay between title and buttons. In the default box, 560 high, it runs from -110 to
    // 150, while the title ends at 165 and the buttons begin at -142. A box must be higher than
    // 300 for the message to have any height.
    d.message = UiFactory::Label("Message", d.box, {UiAnchor::Centre, {0, 20}, {size.x - 120, size.y - 300}},
                                 message, 40);
    d.root->SetActive(false);
    return d;
}

Button* MenuWidgets::DialogButton(const MenuDialog& dialog, const std::string& caption, int column, int count,
                                  std::function<void()> onClick) {
    // As wide as the box leaves room for, up to the usual width.
    constexpr float widest = 300.0f, gap = 60.0f, margin = 40.0f;
    const float box = dialog.box->GetComponent<RectTransform>()->sizeDelta.x;
    // Two 40 margins and the gaps come off the box before the rest is shared. In a box 980 wide,
    // two buttons could have 420 each and are held to 300; three get (980 - 80 - 120) / 3 = 260.
    // count must be at least 1.
    const float width = std::min(widest, (box - 2 * margin - gap * static_cast<float>(count - 1)) / count);
    // Centres the row on the box, with column counted from 0 at the left. Three buttons of 260
    // stand at -320, 0 and 320.
    const float x = (static_cast<float>(column) - (count - 1) / 2.0f) * (width + gap);
    return UiFactory::LabelledButton(caption + "Button", dialog.box,
                                     {UiAnchor::Bottom, {x, 90}, {width, kDialogButtonHeight}}, caption,
                                     std::move(onClick));
}

MenuDialog MenuWidgets::Notice(const std::string& name, GameObject* parent, const std::string& title,
                               const std::string& message, MainMenuManager* menu) {
    MenuDialog d = Dialog(name, parent, title, message);
    Ref<MainMenuManager> m(menu);
    // Closing goes through the menu and not through d.root, so the menu handles the closing
    // itself.
    DialogButton(d, "CLOSE", 0, 1, [m] {
        if (m) m->CloseSubMenu();
    });
    return d;
}

// The caption ends left of the middle and the figure starts right of it, a clear gap between.
Text* MenuWidgets::DialogFigure(const MenuDialog& d, const std::string& caption, float y, bool gold) {
    // The caption spans -380 to -20 and a plain figure 20 to 260, which leaves 40 units free
    // around the middle.
    UiFactory::Label(caption + "Title", d.box, {UiAnchor::Centre, {-200, y}, {360, 56}}, caption, 40,
                     TextAnchor::MiddleRight)
        ->color = MenuStyle::Muted;
    if (gold)
        return UiFactory::CoinFigure(caption + "Value", d.box, {UiAnchor::Centre, {120, y}, {0, 56}}, 44);
    Text* value = UiFactory::Label(caption + "Value", d.box, {UiAnchor::Centre, {140, y}, {240, 56}}, "0", 44,
                                   TextAnchor::MiddleLeft);
    value->color = kUiGold;
    return value;
}

Button* MenuWidgets::GoldButton(const std::string& name, GameObject* parent, const UiPlace& place,
                                const std::string& caption, std::function<void()> onClick) {
    Button* button = UiFactory::LabelledButton(name, parent, place, caption, std::move(onClick));
    button->GetComponent<Image>()->color = kUiGold;
    // Relies on LabelledButton making its label the first child. If that order changed, the
    // letters would keep their usual colour on the gold face.
    if (auto* label = button->gameObject()->transform()->GetChild(0)->gameObject()->GetComponent<Text>())
        label->color = MenuStyle::DarkText;
    return button;
}

Toggle* MenuWidgets::Switch(GameObject* parent, const std::string& caption, float y) {
    UiFactory::Label(caption + "Label", parent, {UiAnchor::Centre, {-90, y}, {460, 70}}, caption, 44,
                     TextAnchor::MiddleLeft);
    Image* box = UiFactory::Picture(caption + "Toggle", parent, {UiAnchor::Centre, {250, y}, {90, 90}},
                                    UiFactory::Icon("button"), MenuStyle::Card);
    // The box itself must take the pointer, as the Toggle that answers the press sits on it.
    box->raycastTarget = true;
    auto* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = UiFactory::Picture("Check", box->gameObject(), {UiAnchor::Centre, {}, {64, 64}},
                                         UiFactory::Icon("check"), kUiGold);
    return toggle;
}

InputField* MenuWidgets::TextField(const std::string& name, GameObject* parent, const UiPlace& place,
                                   const std::string& placeholder) {
    Image* face = UiFactory::Picture(name, parent, place, UiFactory::Icon("button"), Color::white());
    face->raycastTarget = true;
    auto* field = face->gameObject()->AddComponent<InputField>();
    // Entry and placeholder share this rectangle, 20 units in from either side, and one font size,
    // so typed text begins exactly where the hint stood. A field 80 high gets letters of size 40.
    const UiPlace inside{UiAnchor::Centre, {0, 0}, {place.size.x - 40, place.size.y}};
    const int fontSize = static_cast<int>(place.size.y * 0.5f);
    field->textComponent =
        UiFactory::Label("Text", face->gameObject(), inside, "", fontSize, TextAnchor::MiddleLeft);
    field->textComponent->color = MenuStyle::DarkText;
    Text* hint = UiFactory::Label("Placeholder", face->gameObject(), inside, placeholder, fontSize,
                                  TextAnchor::MiddleLeft);
    hint->color = Color(0.45f, 0.45f, 0.5f, 1.0f);
    field->placeholder = hint;
    return field;
}

Dropdown* MenuWidgets::Picker(const std::string& name, GameObject* parent, const UiPlace& place) {
    Image* face = UiFactory::Picture(name, parent, place, UiFactory::Icon("button"), Color::white());
    face->raycastTarget = true;
    auto* picker = face->gameObject()->AddComponent<Dropdown>();
    // Everything inside scales with the height. At 80 high, the picture spans 8 to 104 from the
    // left edge and the caption starts at 112 and runs to the right edge. The picker must
    // therefore be wider than 1.4 times its height.
    const float h = place.size.y;
    picker->captionImage = UiFactory::Picture("CaptionPicture", face->gameObject(),
                                              {{0, 0.5f}, {h * 0.7f, 0}, {h * 1.2f, h * 0.8f}}, nullptr);
    picker->captionText = UiFactory::Label(
        "Caption", face->gameObject(),
        {{0, 0.5f}, {h * 1.4f + (place.size.x - h * 1.4f) / 2, 0}, {place.size.x - h * 1.4f, h}}, "",
        static_cast<int>(h * 0.45f), TextAnchor::MiddleLeft);
    picker->captionText->color = MenuStyle::DarkText;
    picker->itemHeight = h;
    return picker;
}

}  // namespace stel
