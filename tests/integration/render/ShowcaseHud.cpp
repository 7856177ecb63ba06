/*
 * Assembles two separate UI trees in code, a HUD full of widgets and a scope overlay, with fixed
 * values so that the same picture comes out on each run. Node makes a placed object, Picture or
 * Label gives it something to draw, and the nesting of nodes decides what moves together. The
 * scope has its own canvas with sorting order 10 against the HUD's 0, so it does not depend on the
 * HUD being built. The class keeps no state; the objects belong to the scene once created.
 */
#include "tests/integration/render/ShowcaseHud.h"

#include "art/GamePictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace stel {

namespace {
// Uses one anchor for both anchor corners and the pivot, so position is the offset between the
// same point on parent and child, and size is the real size. With anchor {1, 1} and position {-40,
// -160}, the node's top right corner lies 40 left of and 160 below the parent's. A null parent
// leaves the node at the root.
GameObject* Node(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent, false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = anchor;
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return go;
}

// Returns the component so that a caller can go on to set a fill. White leaves the sprite's own
// colours as they are.
Image* Picture(GameObject* go, const char* id, Color c = Color::white()) {
    auto* image = go->AddComponent<Image>();
    image->sprite = GamePictures::Sprite(id);
    image->color = c;
    return image;
}

Text* Label(GameObject* go, const std::string& text, int size, Color c,
            TextAnchor align = TextAnchor::MiddleCenter) {
    auto* label = go->AddComponent<Text>();
    label->text = text;
    label->fontSize = size;
    label->color = c;
    label->alignment = align;
    return label;
}

GameObject* MakeCanvas(const char* name, int order) {
    GameObject* go = GameObject::Create(name);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    go->AddComponent<RectTransform>()->StretchToParent();
    return go;
}

const Color kPanel{0.08f, 0.1f, 0.14f, 0.72f};
}  // namespace

void ShowcaseHud::BuildWidgets() {
    Transform* root = MakeCanvas("HUD", 0)->transform();
    GameObject* bar = Node("TopBar", root, {0.5f, 1.0f}, {0, -16}, {1100, 110});
    Picture(bar, "panel", kPanel);
    Label(Node("Round", bar->transform(), {0, 0.5f}, {40, 0}, {300, 80}), "Round <b>2</b>/5", 40,
          Color::white(), TextAnchor::MiddleLeft);
    Label(Node("Score", bar->transform(), {0.5f, 0.5f}, {0, 12}, {300, 60}), "Score 87", 46, Color::white());
    GameObject* progress = Node("Progress", bar->transform(), {0.5f, 0.5f}, {0, -32}, {300, 18});
    Picture(progress, "bar", Color{1, 1, 1, 0.25f});
    // Same size and sprite as the pale track beneath it, so a fillAmount of 0.62 covers 186 of the
    // 300 units.
    Image* fill = Picture(Node("Fill", progress->transform(), {0.5f, 0.5f}, {0, 0}, {300, 18}), "bar",
                          Color::FromRGBA8(90, 200, 90));
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0.62f;
    // Offsets run from the bar's right edge: -230, -150 and -70. The step of 80 leaves gaps of 8
    // between stars 72 wide, and the last index gets the empty star.
    for (int i = 0; i < 3; ++i)
        Picture(Node("Star", bar->transform(), {1, 0.5f}, {-230.0f + i * 80.0f, 0}, {72, 72}),
                i < 2 ? "star" : "star_empty");

    GameObject* wind = Node("Wind", root, {0, 1}, {40, -160}, {260, 150});
    Picture(wind, "panel", kPanel);
    GameObject* arrow = Node("Arrow", wind->transform(), {0.5f, 0.5f}, {-60, 0}, {90, 90});
    // Turns the arrow alone; the strength text is a sibling, not a child, and stays upright.
    arrow->transform()->SetLocalEulerAngles({0, 0, 30});
    Picture(arrow, "wind_arrow", Color::FromRGBA8(120, 200, 255));
    Label(Node("Strength", wind->transform(), {0.5f, 0.5f}, {50, 0}, {150, 80}), "3.4", 48, Color::white());

    GameObject* timer = Node("Timer", root, {1, 1}, {-40, -160}, {130, 130});
    Picture(timer, "circle", Color{0, 0, 0, 0.5f});
    Image* clock = Picture(Node("Clock", timer->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120}), "ring",
                           Color::FromRGBA8(255, 200, 60));
    clock->fillMethod = Image::FillMethod::Radial;
    clock->fillAmount = 0.7f;
    Label(Node("Seconds", timer->transform(), {0.5f, 0.5f}, {0, 0}, {120, 120}), "7", 54, Color::white());

    GameObject* fire = Node("Fire", root, {1, 0}, {-40, 40}, {260, 110});
    Picture(fire, "button", Color::FromRGBA8(220, 60, 50));
    fire->AddComponent<Button>();
    Label(Node("Caption", fire->transform(), {0.5f, 0.5f}, {0, 0}, {260, 110}), "FIRE", 52, Color::white());

    // The rows inside hang from the top left corner, so their y offsets are negative. Tops at 30,
    // 110, 180 and 270 with heights 56, 44, 70 and 64 end at 86, 154, 250 and 334, clear of each
    // other and within 420.
    GameObject* panel = Node("Settings", root, {0, 0}, {40, 40}, {520, 420});
    Picture(panel, "panel", kPanel);
    GameObject* sound = Node("Sound", panel->transform(), {0, 1}, {30, -30}, {300, 56});
    sound->AddComponent<Toggle>();
    Label(Node("Label", root, {0, 0}, {140, 400}, {300, 56}), "Sound", 36, Color::white(),
          TextAnchor::MiddleLeft);
    Node("Volume", panel->transform(), {0, 1}, {30, -110}, {460, 44})->AddComponent<Slider>()->SetValue(0.7f);
    GameObject* name = Node("Name", panel->transform(), {0, 1}, {30, -180}, {460, 70});
    auto* field = name->AddComponent<InputField>();
    // Assigned before SetText, so the field already has its label when the text arrives.
    field->textComponent = Label(Node("Text", name->transform(), {0.5f, 0.5f}, {0, 0}, {420, 60}), "", 36,
                                 Color::black(), TextAnchor::MiddleLeft);
    field->SetText("Marksman");
    field->ActivateInputField();
    GameObject* country = Node("Country", panel->transform(), {0, 1}, {30, -270}, {460, 64});
    Picture(country, "button", Color::white());
    auto* drop = country->AddComponent<Dropdown>();
    drop->captionText = Label(Node("Caption", country->transform(), {0.5f, 0.5f}, {20, 0}, {380, 60}), "", 34,
                              Color::black(), TextAnchor::MiddleLeft);
    drop->AddOptions(std::vector<Dropdown::OptionData>{{" Germany", GamePictures::Sprite("flag_DE")},
                                                       {" Japan", GamePictures::Sprite("flag_JP")},
                                                       {" World", GamePictures::Sprite("flag_EW")}});
    // Picks Japan, counting from zero; the options have to be added first for the index to exist.
    drop->SetValue(1);
    drop->itemHeight = 56;

    GameObject* list = Node("Players", root, {1, 0.5f}, {-40, 40}, {300, 260});
    Picture(list, "panel", kPanel);
    list->AddComponent<RectMask2D>();
    auto* scroll = list->AddComponent<ScrollRect>();
    // Taller than the 260 of the masked list, so there is something to scroll. Six rows at a pitch
    // of 70 need 5 * 70 + 64 = 414 of its 420.
    GameObject* content = Node("Content", list->transform(), {0.5f, 1}, {0, -10}, {280, 420});
    scroll->content = content->GetComponent<RectTransform>();
    for (int i = 0; i < 6; ++i) {
        GameObject* row = Node("Row", content->transform(), {0.5f, 1}, {0, -i * 70.0f}, {280, 64});
        // The built name is a temporary that lives until this statement ends, so the pointer must
        // not be kept beyond the call.
        Picture(Node("Avatar", row->transform(), {0, 0.5f}, {4, 0}, {56, 56}),
                ("avatar_" + std::to_string(i)).c_str());
        Label(Node("Name", row->transform(), {0, 0.5f}, {70, 0}, {200, 56}),
              "Player " + std::to_string(i + 1), 30, Color::white(), TextAnchor::MiddleLeft);
    }
    // Open the list the way a player would.
    drop->Show();
}

// The camera has to be in place beforehand, since LookAt works from its current position. At 25
// units, 4 degrees span about 1.75 units, enough for a target board of 1.4. The changes to the
// camera stay in force afterwards.
void ShowcaseHud::BuildScope(Camera& camera) {
    camera.fieldOfView = 4.0f;
    camera.transform()->LookAt({0.0f, 1.6f, 25.0f});
    Transform* root = MakeCanvas("Scope", 10)->transform();
    GameObject* left = Node("Left", root, {0, 0.5f}, {0, 0}, {420, 1080});
    // Replaces the point anchor with a stretch over the left half, where sizeDelta is added to the
    // stretched size. The -540 gives up half of the 1080 lens: on a canvas 1920 wide, 960 - 540 =
    // 420 remain. The pivot on the outer edge makes the bar shrink from the lens side; the right
    // bar mirrors this.
    left->GetComponent<RectTransform>()->anchorMin = {0, 0};
    left->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    left->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    left->GetComponent<RectTransform>()->sizeDelta = {-540, 0};
    Picture(left, "white", Color::black());
    GameObject* right = Node("Right", root, {1, 0.5f}, {0, 0}, {420, 1080});
    right->GetComponent<RectTransform>()->anchorMin = {0.5f, 0};
    right->GetComponent<RectTransform>()->anchorMax = {1, 1};
    right->GetComponent<RectTransform>()->pivot = {1, 0.5f};
    right->GetComponent<RectTransform>()->sizeDelta = {-540, 0};
    Picture(right, "white", Color::black());
    Picture(Node("Lens", root, {0.5f, 0.5f}, {0, 0}, {1080, 1080}), "scope");
}

}  // namespace stel
