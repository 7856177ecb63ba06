/*
 * Builds the missions screen inside a given panel and hands its parts to the SCMissionManager that
 * runs it. The manager receives the pictures, the catalogue's missions, three empty columns and
 * one row template; no mission row is placed here. The screen is kept inactive during the wiring
 * and switched on as the last step. The returned manager lives on that screen.
 */
#include "scenes/MissionsScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "progression/MissionCatalogue.h"
#include "progression/SCMissionManager.h"
#include "progression/SCMissionUIItem.h"
#include "scenes/UiFactory.h"

namespace stel {

namespace {

constexpr Vector2 kRowSize{600.0f, 170.0f};
constexpr Color kRowColour{0.1f, 0.14f, 0.2f, 0.92f};
constexpr Color kBarBack{0.2f, 0.24f, 0.3f, 1.0f};
constexpr Color kBarFill{0.3f, 0.75f, 0.35f, 1.0f};

// One picture per mission kind, in the order of the kinds.
std::vector<SpritePtr> KindPictures() {
    // The position in the list is the mission kind, so entries must not be reordered. A new kind
    // needs its own picture here, because a list shorter than kMissionKindCount is padded with
    // null pointers.
    const char* ids[kMissionKindCount] = {"crosshair", "lock",       "medal_gold", "crosshair",
                                          "play",      "trophy",     "home",       "crosshair",
                                          "crosshair", "medal_gold", "star",       "play"};
    std::vector<SpritePtr> pictures;
    for (const char* id : ids)
        pictures.push_back(UiFactory::Icon(id));
    return pictures;
}

GameObject* RowTemplate() {
    GameObject* row = GameObject::CreateTemplate("MissionItem");
    auto* rect = row->AddComponent<RectTransform>();
    rect->sizeDelta = kRowSize;
    auto* face = row->AddComponent<Image>();
    face->sprite = UiFactory::Icon("panel");
    face->color = kRowColour;
    // The face lets the pointer through, which leaves presses on the row to its buttons.
    face->raycastTarget = false;

    auto* item = row->AddComponent<SCMissionUIItem>();
    item->rewardImage = UiFactory::Picture("Picture", row, {{0.0f, 0.5f}, {62, 10}, {90, 90}}, nullptr);
    item->rewardDisTex = UiFactory::Label("Description", row, {{0.0f, 1.0f}, {250, -42}, {260, 64}}, "", 26,
                                          TextAnchor::MiddleLeft);
    UiFactory::Picture("BarBack", row, {{0.0f, 0.5f}, {250, -12}, {260, 20}}, UiFactory::Icon("bar"),
                       kBarBack);
    // The bar has the same place and size as its backing and is made after it, so it lies on top.
    // Filling it horizontally uncovers the backing over the part still to be done.
    item->rewardFillImage = UiFactory::Picture("Bar", row, {{0.0f, 0.5f}, {250, -12}, {260, 20}},
                                               UiFactory::Icon("bar"), kBarFill);
    item->rewardFillImage->fillMethod = Image::FillMethod::Horizontal;
    item->rewardCounTex = UiFactory::Label("Count", row, {{0.0f, 0.0f}, {250, 34}, {260, 36}}, "", 24);

    // Both claim buttons are made without a handler. The item keeps pointers to them so that the
    // press can be attached later.
    item->getRewardBtn =
        UiFactory::LabelledButton("Claim", row, {{1.0f, 0.5f}, {-72, 40}, {124, 56}}, "CLAIM", {});
    item->get2XRewardBtn =
        UiFactory::LabelledButton("Claim2x", row, {{1.0f, 0.5f}, {-72, -40}, {124, 56}}, "2X", {});
    item->rewardAmountTex = UiFactory::Label("Reward", row, {{1.0f, 0.5f}, {-186, 40}, {90, 44}}, "", 26);
    item->reward2xAmountTex =
        UiFactory::Label("Reward2x", row, {{1.0f, 0.5f}, {-186, -40}, {90, 44}}, "", 26);
    // Where the buttons stood once the mission is claimed.
    Text* claimed = UiFactory::Label("Collected", row, {{1.0f, 0.5f}, {-72, 0}, {130, 60}}, "CLAIMED", 26);
    claimed->color = kUiGold;
    item->collected = UiFactory::Hidden(claimed->gameObject());
    return row;
}

RectTransform* Group(GameObject* panel, const std::string& title, float x) {
    UiFactory::Label(title + "Title", panel, {UiAnchor::Top, {x, -190}, {kRowSize.x, 60}}, title, 40)->color =
        kUiGold;
    // The title ends 220 below the top of the screen and the column spans 240 to 880. Three rows
    // with their spacing need 3 * 170 + 2 * 16 = 542, which fits the 640.
    GameObject* column =
        UiFactory::Panel(title + "Missions", panel, {UiAnchor::Top, {x, -560}, {kRowSize.x, 640}});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 16.0f;
    layout->childAlignment = TextAnchor::UpperCenter;
    return column->GetComponent<RectTransform>();
}

}  // namespace

SCMissionManager* MissionsScreenBuilder::Build(GameObject* panel, Text* badge,
                                               std::function<void()> showNoVideo,
                                               const MissionCatalogue& catalogue) {
    GameObject* screen = UiFactory::Overlay("MissionsScreen", panel);
    screen->SetActive(false);  // woken once wired
    UiFactory::Label("Refresh", screen, {UiAnchor::Top, {-560, -120}, {520, 50}}, "NEW DAILY MISSIONS IN",
                     26);

    auto* manager = screen->AddComponent<SCMissionManager>();
    manager->missionSprites = KindPictures();
    // The catalogue must hold at least three daily missions, as they are read by fixed index.
    manager->dailyMission1 = catalogue.daily[0];
    manager->dailyMission2 = catalogue.daily[1];
    manager->dailyMission3 = catalogue.daily[2];
    manager->weeklyMission = catalogue.weekly;
    manager->specialMission = catalogue.special;
    manager->dailMissiontime =
        UiFactory::Label("Countdown", screen, {UiAnchor::Top, {-220, -120}, {160, 50}}, "", 30);
    // Columns 600 wide at steps of 620 leave 20 units between neighbours.
    manager->dailyMissionRectTransform = Group(screen, "DAILY", -620);
    manager->weeklyMissionRectTransform = Group(screen, "WEEKLY", 0);
    manager->specialMissionRectTransform = Group(screen, "SPECIAL", 620);
    manager->itemTemplate = RowTemplate();
    manager->missionCountText = badge;
    manager->showNoVideo = std::move(showNoVideo);

    // Made after the columns, so the coins are drawn over the rows.
    GameObject* burst = UiFactory::Panel("CoinBurst", screen, {UiAnchor::Centre, {}, {10, 10}});
    auto* coins = burst->AddComponent<UIParticleSystem>();
    coins->sprite = UiFactory::Icon("coin");
    coins->burstCount = 16;
    coins->lifetime = 0.8f;
    manager->particle3d = UiFactory::Hidden(burst);
    // Must stay behind the last assignment to manager. Activated earlier, the manager would wake
    // with columns, template or callback still unset.
    screen->SetActive(true);
    return manager;
}

}  // namespace stel
