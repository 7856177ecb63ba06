/*
 * Builds UI objects from code, with Panel as the base that the other placed elements go through.
 * Label and Picture add one component to a panel, and LabelledButton and CoinFigure combine those
 * two. Each maker returns the component or object the caller is likely to adjust next. Labels and
 * pictures ignore raycasts unless the caller turns them on, so decoration doesn't take clicks
 * meant for what lies under it.
 */
#include "scenes/UiFactory.h"

#include <algorithm>

#include "art/GamePictures.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace stel {

// Made without a parent, so a canvas is the root of its own tree.
GameObject* UiFactory::Canvas(const std::string& name, int sortingOrder, stel::Canvas::ScaleMode mode) {
    GameObject* obj = GameObject::Create(name);
    obj->AddComponent<RectTransform>();
    auto* canvas = obj->AddComponent<stel::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->scaleMode = mode;
    return obj;
}

GameObject* UiFactory::Panel(const std::string& name, GameObject* parent, const UiPlace& place) {
    GameObject* obj = GameObject::Create(name);
    obj->transform()->SetParent(parent->transform(), false);
    auto* rect = obj->AddComponent<RectTransform>();
    rect->SetFixedAnchors(place.anchor);
    rect->pivot = {0.5f, 0.5f};  // positions name the centre, whatever the anchor
    rect->anchoredPosition = place.position;
    rect->sizeDelta = place.size;
    return obj;
}

GameObject* UiFactory::Overlay(const std::string& name, GameObject* parent) {
    // The default place is only a start; stretching then fits the panel to its parent.
    GameObject* obj = Panel(name, parent, {});
    obj->GetComponent<RectTransform>()->StretchToParent();
    return obj;
}

Text* UiFactory::Label(const std::string& name, GameObject* parent, const UiPlace& place,
                       const std::string& text, int fontSize, TextAnchor alignment) {
    auto* label = Panel(name, parent, place)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = alignment;
    // A button's caption lies over its face, so it must let the click through.
    label->raycastTarget = false;
    return label;
}

Image* UiFactory::Picture(const std::string& name, GameObject* parent, const UiPlace& place, SpritePtr sprite,
                          Color color) {
    auto* image = Panel(name, parent, place)->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    image->raycastTarget = false;
    return image;
}

Button* UiFactory::LabelledButton(const std::string& name, GameObject* parent, const UiPlace& place,
                                  const std::string& caption, std::function<void()> onClick) {
    Image* face = Picture(name, parent, place, Icon("button"), Color(0.15f, 0.2f, 0.3f, 0.9f));
    // The face is what receives the click, so it needs the raycasts that Picture switched off.
    face->raycastTarget = true;
    auto* button = face->gameObject()->AddComponent<Button>();
    // An empty std::function throws when called, so it is never added as a listener.
    if (onClick) button->onClick.AddListener(std::move(onClick));
    UiPlace whole{{0.5f, 0.5f}, {}, place.size};
    // The caption's size follows the button's height: 90 units give 40.5, cut to 40.
    Label("Text", face->gameObject(), whole, caption, static_cast<int>(place.size.y * 0.45f));
    return button;
}

Text* UiFactory::CoinFigure(const std::string& name, GameObject* parent, const UiPlace& place, int fontSize,
                            int digits) {
    // At font size 44 and 5 digits the coin is 55 wide, the gap 16.5 and the figure 143, 214.5 in
    // all. Centred on x = 330, the pair starts at 222.75, with the coin's centre at 250.25 and the
    // figure's at 365.75. The width in place.size is not used, and a height under 1.4 times the
    // font size is raised to that.
    const float coin = static_cast<float>(fontSize) * 1.25f, gap = coin * 0.3f;
    const float figure = static_cast<float>(fontSize) * 0.65f * static_cast<float>(digits);
    const float left = place.position.x - (coin + gap + figure) / 2;
    Picture(name + "Coin", parent, {place.anchor, {left + coin / 2, place.position.y}, {coin, coin}},
            Icon("coin"));
    Text* value = Label(name, parent,
                        {place.anchor,
                         {left + coin + gap + figure / 2, place.position.y},
                         {figure, std::max(place.size.y, static_cast<float>(fontSize) * 1.4f)}},
                        "0", fontSize, TextAnchor::MiddleLeft);
    value->color = kUiGold;
    return value;
}

// Returns the same label, so the call can wrap the one that makes it.
Text* UiFactory::Shrinking(Text* label, int minSize) {
    label->resizeTextForBestFit = true;
    label->resizeTextMinSize = minSize;
    return label;
}

// Switches off the object itself, so its children disappear with it.
GameObject* UiFactory::Hidden(GameObject* obj) {
    obj->SetActive(false);
    return obj;
}

SpritePtr UiFactory::Icon(const std::string& id) {
    return GamePictures::Sprite(id);
}

}  // namespace stel
