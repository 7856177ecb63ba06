/*
 * Assembles the replay list's screen and hands its parts to a ReplayListScreen: the column that
 * holds the rows, a hidden row to copy, the row height and the hint for an empty list. No replay
 * is read here. The screen joins the menu's screensAbove, and a pending request in
 * MainMenuRequests opens it at once.
 */
#include "scenes/ReplaysScreenBuilder.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frontend/MainMenuManager.h"
#include "replay/ReplayListRow.h"
#include "replay/ReplayListScreen.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/MenuWidgets.h"
#include "scenes/UiFactory.h"
#include "util/MainMenuRequests.h"

namespace stel {

namespace {
// Rows narrow enough for the canvas of a screen held upright, which is 1080 units across.
constexpr Vector2 kReplayRowSize{1000, 120};
// Clears the CLOSE button, whose lower edge is 115 units below the screen's top.
constexpr float kTitleSpace = 190.0f;
constexpr float kMargin = 40.0f;

// Stretched between the parent's edges, less the insets on each side.
void StretchWithin(RectTransform* rect, float left, float right, float top, float bottom) {
    // With anchors on opposite corners, sizeDelta is added to the parent's size and the position
    // shifts the centre. Insets of 40, 40, 190 and 40 give a delta of (-80, -230) and a shift of
    // (0, -75): in a parent 1080 high, the rect is 850 high. This relies on a centred pivot, which
    // UiFactory::Panel sets.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    rect->sizeDelta = {-(left + right), -(top + bottom)};
    rect->anchoredPosition = {(left - right) / 2.0f, (bottom - top) / 2.0f};
}

// Across the row's 1000 units, the match and date take 20 to 420, the outcome 440 to 780 and the
// button 785 to 985, so widening one of them means moving its neighbours.
GameObject* RowTemplate(GameObject* screen) {
    GameObject* row = UiFactory::Picture("ReplayRow", screen, {UiAnchor::Centre, {}, kReplayRowSize},
                                         UiFactory::Icon("panel"), MenuStyle::Card)
                          ->gameObject();
    auto* shown = row->AddComponent<ReplayListRow>();
    shown->match =
        UiFactory::Label("Match", row, {{0.0f, 0.5f}, {220, 22}, {400, 50}}, "", 32, TextAnchor::MiddleLeft);
    shown->date =
        UiFactory::Label("Date", row, {{0.0f, 0.5f}, {220, -26}, {400, 40}}, "", 26, TextAnchor::MiddleLeft);
    shown->date->color = MenuStyle::Muted;
    shown->outcome = UiFactory::Label("Outcome", row, {UiAnchor::Centre, {110, 0}, {340, 100}}, "", 30,
                                      TextAnchor::MiddleLeft);
    // No click action is given here; the row keeps the button in its watch field.
    shown->watch =
        UiFactory::LabelledButton("Watch", row, {{1.0f, 0.5f}, {-115, 0}, {200, 86}}, "WATCH", nullptr);
    return UiFactory::Hidden(row);
}

// The rows' column inside a view that clips it and scrolls it up and down.
RectTransform* ScrollingList(GameObject* screen) {
    GameObject* view =
        UiFactory::Picture("ReplayList", screen, {}, UiFactory::Icon("white"), Color(0, 0, 0, 0))
            ->gameObject();
    StretchWithin(view->GetComponent<RectTransform>(), kMargin, kMargin, kTitleSpace, kMargin);
    view->GetComponent<Image>()->raycastTarget = true;  // a drag between rows still scrolls
    view->AddComponent<RectMask2D>();
    GameObject* content = UiFactory::Panel("Rows", view, {UiAnchor::Top, {}, {kReplayRowSize.x, 0}});
    auto* rect = content->GetComponent<RectTransform>();
    // Panel centres the pivot; moving it to the top edge pins the column to the top of the view,
    // so added height grows downwards.
    rect->pivot = {0.5f, 1.0f};
    auto* rows = content->AddComponent<VerticalLayoutGroup>();
    rows->spacing = 16.0f;
    rows->childAlignment = TextAnchor::UpperCenter;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = rect;
    scroll->horizontal = false;
    return rect;
}
}  // namespace

Ref<GameObject> ReplaysScreenBuilder::Build(const MenuParts& parts) {
    GameObject* screen = MenuWidgets::Screen("Replays", parts.panels, "REPLAYS");
    Image* back = UiFactory::Picture("Backdrop", screen, {}, UiFactory::Icon("white"), MenuStyle::Backdrop);
    back->raycastTarget = true;  // what lies beneath takes no clicks
    back->GetComponent<RectTransform>()->StretchToParent();
    // Siblings draw in order, so the backdrop must come first or it would cover the heading made
    // by Screen.
    back->transform()->SetAsFirstSibling();
    UiFactory::LabelledButton("CloseReplays", screen, {UiAnchor::TopRight, {-140, -70}, {220, 90}}, "CLOSE",
                              [s = Ref<GameObject>(screen)] { SetActiveIfAlive(s, false); });
    auto* list = screen->AddComponent<ReplayListScreen>();
    list->content = ScrollingList(screen);
    list->rowTemplate = RowTemplate(screen);
    // Taken from the same constant as the template's size, so the two can't drift apart.
    list->rowHeight = kReplayRowSize.y;
    list->emptyHint = UiFactory::Label("NoReplays", screen, {UiAnchor::Centre, {0, -50}, {kReplayRowSize.x, 160}},
                                       ReplayListScreen::kNoReplays, 40);
    list->emptyHint->color = MenuStyle::Muted;
    parts.menu->screensAbove.emplace_back(screen);
    // Back from a replay watched, the player finds the list again.
    if (std::exchange(MainMenuRequests::isGoToReplays, false)) screen->SetActive(true);
    // The exchange above clears the request as it reads it, so a later build of the menu doesn't
    // open the list again.
    return screen;
}

}  // namespace stel
