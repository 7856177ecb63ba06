/*
 * Builds four screens of the menu, the mode cards, the online choice, the level grid and the
 * versus strip, and enters each in the main menu's menusList under its MenuNames index. Screens
 * start hidden, so the managers placed on them can be wired before they are shown. A press travels
 * from a button either to the manager on its own screen or straight to MainMenuManager. Level
 * buttons and versus cards pass their own controller along, which tells the manager which level
 * was pressed. Handlers keep Refs and test them before use.
 */
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"
#include "match/MConstants.h"
#include "progression/CenterOnChild.h"
#include "progression/LevelSelectionMenuManager.h"
#include "progression/LevelUIController.h"
#include "progression/MTLevelSelectionManager.h"
#include "progression/MTLevelUIController.h"
#include "progression/ModeInfoController.h"
#include "progression/ModeSelectionMenu.h"
#include "scenes/AdWidgets.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/MenuWidgets.h"

namespace stel {

namespace {

constexpr int kLadderButtons = 30;
constexpr int kVersusCards = 30;
constexpr Vector2 kCardSize{360, 560};
constexpr float kCardSpacing = 40.0f;

// lockReason is only the text a lock shows. Which cards get a lock is decided by the id tests in
// BuildModeScreen, so a new mode that can be locked needs both a reason here and a test there.
struct ModeCard {
    int id;
    const char* caption;
    const char* icon;
    const char* lockReason;  // empty: never locked
};
// Left to right as the player meets them; the id is the one SelectMode takes.
constexpr ModeCard kModes[] = {
    {1, "RIFLE", "crosshair", ""},
    {3, "BOTTLES", "bottle", "Reach level 6 of the rifle ladder to shoot bottles."},
    {2, "VERSUS", "trophy", "Reach level 9 of the rifle or bottle ladder to play versus."},
    {4, "RUSH", "burst", "Reach level 11 of the rifle or bottle ladder to play rush."},
};

// A lock over the whole of a mode's card, the mode named on it; pressing it says why, through the lock
// information overlay.
GameObject* ModeLock(GameObject* card, const ModeCard& mode, ModeSelectionMenu* modes,
                     const MenuParts& parts) {
    // As large as the card and taking the pointer, so the mode's own button underneath cannot be
    // pressed while the lock is showing.
    Image* cover = UiFactory::Picture("Lock", card, {UiAnchor::Centre, {}, {360, 460}},
                                      UiFactory::Icon("panel"), Color(0.06f, 0.08f, 0.12f, 1.0f));
    cover->raycastTarget = true;
    GameObject* lock = cover->gameObject();
    // The mode's icon is faded to a quarter so that the padlock, drawn next at the same spot,
    // stands out against it.
    UiFactory::Picture("ModeIcon", lock, {UiAnchor::Centre, {0, 70}, {200, 200}}, UiFactory::Icon(mode.icon),
                       Color(1, 1, 1, 0.25f));
    UiFactory::Picture("LockIcon", lock, {UiAnchor::Centre, {0, 70}, {120, 120}}, UiFactory::Icon("lock"));
    UiFactory::Label("LockedText", lock, {UiAnchor::Centre, {0, -60}, {320, 50}}, "LOCKED", 36)->color =
        MenuStyle::Muted;
    UiFactory::Label("ModeName", lock, {UiAnchor::Bottom, {0, 80}, {300, 100}}, mode.caption, 45)->color =
        MenuStyle::Muted;
    Ref<ModeSelectionMenu> m(modes);
    // The handler keeps what these two fields of parts hold now, so the lock overlay's message and
    // rank must be in parts before the mode screen is built. Filling them in later would not reach
    // the locks.
    Ref<Text> info(parts.lockInfoText);
    Ref<ModeInfoController> rank(parts.lockRank);
    // The locks share one overlay, so its message is replaced and its rank line emptied on each
    // press, before the overlay opens. Otherwise it could still show what an earlier use left
    // there. The reason is copied into a string the handler owns.
    lock->AddComponent<Button>()->onClick.AddListener([m, info, rank, reason = std::string(mode.lockReason)] {
        SetTextIfAlive(info, reason);
        if (rank) rank->setRankInfo("");
        if (m) m->ShowModeLockInfo();
    });
    return lock;
}

void BuildModeScreen(const MenuParts& parts) {
    GameObject* screen = MenuWidgets::Screen("ModeSelection", parts.panels, "SELECT MODE");
    parts.menu->menusList[Index(MenuNames::MODE_SELCT_MENU)] = screen;
    MenuWidgets::BackButton(screen, parts.menu);
    auto* modes = screen->AddComponent<ModeSelectionMenu>();
    Ref<ModeSelectionMenu> m(modes);
    // Runs over the four entries of kModes by position, not by id: the second card is BOTTLES with
    // id 3. The centres fall at -630, -210, 210 and 630, which leaves 60 units between cards 360
    // wide.
    for (int i = 0; i < 4; ++i) {
        const ModeCard& mode = kModes[i];
        GameObject* card = UiFactory::Picture(std::string(mode.caption) + "Card", screen,
                                              {UiAnchor::Centre, {(i - 1.5f) * 420.0f, -40}, {360, 460}},
                                              UiFactory::Icon("panel"), MenuStyle::Card)
                               ->gameObject();
        UiFactory::Picture("Icon", card, {UiAnchor::Centre, {0, 70}, {200, 200}}, UiFactory::Icon(mode.icon));
        const int id = mode.id;
        MenuWidgets::GoldButton(std::string(mode.caption) + "Button", card,
                                {UiAnchor::Bottom, {0, 80}, {300, 100}}, mode.caption, [m, id] {
                                    if (m) m->SelectMode(id);
                                });
        // Added after the card's button, so that the lock lies over it. A lock is left visible
        // here, and its mode looks closed until the lock kept in the ModeSelectionMenu field is
        // switched off. Id 1 gets none and is open from the start.
        if (id == 3) modes->modeLockFunmode = ModeLock(card, mode, modes, parts);
        if (id == 2) modes->modeLock = ModeLock(card, mode, modes, parts);
        if (id == 4) modes->modeLockRushmode = ModeLock(card, mode, modes, parts);
    }
    // The house promotion along the bottom, below the mode cards.
    AdWidgets::CrossPromotionStrip(screen, {UiAnchor::Bottom, {0, 103}, {1500, 160}});
    Ref<MainMenuManager> menu(parts.menu);
    UiFactory::LabelledButton("RangesButton", screen, {UiAnchor::TopRight, {-200, -70}, {300, 96}}, "RANGES",
                              [menu] {
                                  if (menu) menu->OpenRanges();
                              });
    MenuWidgets::GoldButton("OnlineButton", screen, {UiAnchor::TopRight, {-200, -190}, {300, 100}}, "ONLINE",
                            [menu] {
                                if (menu) menu->OpenOnlineChoice();
                            });
    // The hidden test control: a bare corner of the screen.
    Image* corner = UiFactory::Picture("TestUnlock", screen, {UiAnchor::BottomLeft, {60, 60}, {120, 120}},
                                       UiFactory::Icon("white"), Color(0, 0, 0, 0));
    // The colour has zero alpha, so nothing is drawn, yet the picture still takes the pointer.
    corner->raycastTarget = true;
    corner->gameObject()->AddComponent<Button>()->onClick.AddListener([m] {
        if (m) m->OnTestBuildUnlockClick();
    });
}

// The stars and marks of one level button, as the level grids of the game-over screen show them.
LevelUIController* LevelButton(GameObject* grid, LevelSelectionMenuManager* ladder, int level) {
    Ref<LevelSelectionMenuManager> l(ladder);
    // Created with an empty handler because a click has to pass on the LevelUIController, which is
    // only added to this button afterwards. The listener is attached at the end, once the
    // controller exists.
    Button* button = UiFactory::LabelledButton("Level" + std::to_string(level), grid,
                                               {UiAnchor::Centre, {}, {170, 150}}, std::to_string(level), {});
    GameObject* face = button->gameObject();
    auto* ui = face->AddComponent<LevelUIController>();
    ui->levelID = level;
    ui->levelButton = button;
    // The first child is the label LabelledButton made. It moves up 14 units to leave the lower
    // part of the button to the stars, which reach 45 units above the bottom edge.
    Text* caption = face->transform()->GetChild(0)->gameObject()->GetComponent<Text>();
    caption->GetComponent<RectTransform>()->anchoredPosition = {0, 14};
    caption->fontSize = 60;
    ui->levelNoText = caption;
    // The filled star is at index 0 and the empty one at index 1. The three pictures below begin
    // as empty stars.
    ui->starsSpriteList = {UiFactory::Icon("star"), UiFactory::Icon("star_empty")};
    for (int s = 0; s < 3; ++s)
        ui->starsList.push_back(UiFactory::Picture("Star" + std::to_string(s + 1), face,
                                                   {UiAnchor::Bottom, {(s - 1) * 40.0f, 26}, {38, 38}},
                                                   UiFactory::Icon("star_empty")));
    // Four units larger than the button on each side, so the translucent gold shows as a rim
    // around the level as well as a tint over it.
    ui->currentImage =
        UiFactory::Hidden(UiFactory::Picture("Current", face, {UiAnchor::Centre, {}, {178, 158}},
                                             UiFactory::Icon("button"), Color(1, 0.82f, 0.2f, 0.35f))
                              ->gameObject());
    // Covers the whole button and is left visible, so a level appears locked until lockImage is
    // switched off. It is made after the number and the stars in order to darken them too.
    GameObject* lock = UiFactory::Picture("Lock", face, {UiAnchor::Centre, {}, {170, 150}},
                                          UiFactory::Icon("button"), Color(0.02f, 0.03f, 0.05f, 0.75f))
                           ->gameObject();
    UiFactory::Picture("LockIcon", lock, {UiAnchor::Centre, {0, -30}, {56, 56}}, UiFactory::Icon("lock"));
    ui->lockImage = lock;
    ui->freeLockedImage =
        UiFactory::Hidden(UiFactory::Picture("FreeUnlock", face, {UiAnchor::TopRight, {-24, -24}, {40, 40}},
                                             UiFactory::Icon("play"))
                              ->gameObject());
    Ref<LevelUIController> self(ui);
    // Both ends are checked, as the handler needs the ladder to call and the controller to hand
    // over.
    button->onClick.AddListener([l, self] {
        if (l && self) l->onLevelClick(self.get());
    });
    return ui;
}

void BuildLevelGrid(const MenuParts& parts) {
    GameObject* screen = MenuWidgets::Screen("LevelSelection", parts.panels, "SELECT LEVEL");
    parts.menu->menusList[Index(MenuNames::LEVEL_SELECTION)] = screen;
    MenuWidgets::BackButton(screen, parts.menu);
    // The range the chosen level is played on.
    UiFactory::LabelledButton("RangesButton", screen, {UiAnchor::TopRight, {-170, -70}, {260, 96}}, "RANGES",
                              [m = Ref<MainMenuManager>(parts.menu)] {
                                  if (m) m->showMenu(MenuNames::ENVIORNMENT_SELECTION);
                              });
    // The screen is already hidden at this point, so the ladder can be given its menu and its
    // buttons before it first wakes.
    auto* ladder = screen->AddComponent<LevelSelectionMenuManager>();
    ladder->menuManger = parts.menu;
    GameObject* grid = UiFactory::Panel("Grid", screen, {UiAnchor::Centre, {0, -50}, {1780, 760}});
    auto* layout = grid->AddComponent<GridLayoutGroup>();
    layout->cellSize = {170, 150};
    layout->spacing = {18, 22};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    // Thirty buttons in ten columns make three rows, 3 * 150 + 2 * 22 = 494 units high in a panel
    // of 760.
    layout->constraintCount = 10;
    layout->childAlignment = TextAnchor::MiddleCenter;
    // Levels count from 1 but the list from 0, so level 1 is levelsList[0]. Buttons must be added
    // in rising order to keep that relation, and the grid places them in the same order.
    for (int level = 1; level <= kLadderButtons; ++level)
        ladder->levelsList.push_back(LevelButton(grid, ladder, level));
}

// A label and its figure on a versus card, with a coin before the figure.
Text* CardFigure(GameObject* card, const std::string& name, float y) {
    // name serves both as the stem of the object names and as the choice of caption: "Fee" reads
    // ENTRY and anything else reads PRIZE. A third kind of figure would need its own case.
    UiFactory::Label(name + "Title", card, {UiAnchor::Centre, {-95, y}, {130, 50}},
                     name == "Fee" ? "ENTRY" : "PRIZE", 34, TextAnchor::MiddleLeft)
        ->color = MenuStyle::Muted;
    return UiFactory::CoinFigure(name + "Text", card, {UiAnchor::Centre, {70, y}, {0, 50}}, 40, 3);
}

MTLevelUIController* VersusCard(GameObject* content, MTLevelSelectionManager* strip, int level) {
    GameObject* card =
        UiFactory::Picture("Card" + std::to_string(level), content, {UiAnchor::Centre, {}, kCardSize},
                           UiFactory::Icon("panel"), MenuStyle::Card)
            ->gameObject();
    // The controller gets pointers to the card's number, figures, button and lock. The number and
    // level shown in the heading start empty, while the button's caption is set here from the
    // level.
    auto* ui = card->AddComponent<MTLevelUIController>();
    ui->levelID = level;
    ui->levelNoText = UiFactory::Label("LevelNo", card, {UiAnchor::Top, {0, -55}, {320, 70}}, "", 52);
    ui->feeText = CardFigure(card, "Fee", 90);
    ui->prizeText = CardFigure(card, "Prize", 10);
    Ref<MTLevelSelectionManager> s(strip);
    Ref<MTLevelUIController> self(ui);
    // The level's button, and under it the free entry a video pays for.
    Button* play = MenuWidgets::GoldButton("LevelButton", card, {UiAnchor::Bottom, {0, 165}, {280, 110}},
                                           std::to_string(level), [s, self] {
                                               if (s && self) s->onLevelClick(self.get());
                                           });
    ui->levelButton = play;
    // Sits below the level button, 20 to 90 units above the card's bottom edge against 110 to 220,
    // so the two never overlap when both are showing.
    ui->freeEntryBtn = UiFactory::Hidden(
        UiFactory::LabelledButton("FreeEntry", card, {UiAnchor::Bottom, {0, 55}, {280, 70}}, "FREE ENTRY",
                                  [s, self] {
                                      if (s && self) s->OnFreeEntryClick(self.get());
                                  })
            ->gameObject());
    // Has the place and size of the level button alone, unlike the mode locks. The entry and prize
    // of a locked level therefore stay readable.
    GameObject* lock = UiFactory::Picture("Lock", card, {UiAnchor::Bottom, {0, 165}, {280, 110}},
                                          UiFactory::Icon("button"), Color(0.02f, 0.03f, 0.05f, 0.8f))
                           ->gameObject();
    UiFactory::Picture("LockIcon", lock, {UiAnchor::Centre, {}, {64, 64}}, UiFactory::Icon("lock"));
    ui->lockImage = lock;
    return ui;
}

void BuildVersusStrip(const MenuParts& parts) {
    GameObject* screen = MenuWidgets::Screen("VersusSelection", parts.panels, "VERSUS");
    parts.menu->menusList[Index(MenuNames::MT_LEVEL_SELECTION)] = screen;
    MenuWidgets::BackButton(screen, parts.menu);
    auto* versus = screen->AddComponent<MTLevelSelectionManager>();
    versus->menuManger = parts.menu;
    GameObject* view = UiFactory::Picture("Strip", screen, {UiAnchor::Centre, {0, -60}, {1920, 640}},
                                          UiFactory::Icon("white"), Color(0, 0, 0, 0))
                           ->gameObject();
    view->GetComponent<Image>()->raycastTarget = true;  // a drag between cards still moves the strip
    // Clips the cards to the strip, as the row is far wider than the view.
    view->AddComponent<RectMask2D>();
    GameObject* content = UiFactory::Panel("Content", view, {{0.0f, 0.5f}, {}, {0, kCardSize.y}});
    auto* contentRect = content->GetComponent<RectTransform>();
    // Anchor and pivot are both at the left middle, so at position zero the first card starts at
    // the strip's left edge and added width extends to the right.
    contentRect->pivot = {0.0f, 0.5f};
    auto* row = content->AddComponent<HorizontalLayoutGroup>();
    row->spacing = kCardSpacing;
    row->childAlignment = TextAnchor::MiddleLeft;
    for (int level = 1; level <= kVersusCards; ++level)
        VersusCard(content, versus, level);
    // One spacing per card less the one after the last: 30 * (360 + 40) - 40 = 11960. The width
    // follows kVersusCards, so changing the number of cards needs no other edit here.
    contentRect->sizeDelta = {kVersusCards * (kCardSize.x + kCardSpacing) - kCardSpacing, kCardSize.y};
    // Laid out by hand once the cards and the final width are in place, so the cards have their
    // positions before the scrolling components are added.
    row->SetLayout();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = contentRect;
    // The strip moves sideways only.
    scroll->vertical = false;
    view->AddComponent<CenterOnChild>();
}

// The ways into an online match, each through the main menu's online routes.
void BuildOnlineChoice(const MenuParts& parts) {
    GameObject* screen = MenuWidgets::Screen("OnlineSelection", parts.panels, "ONLINE");
    parts.menu->menusList[Index(MenuNames::MULTI_SELECTION)] = screen;
    MenuWidgets::BackButton(screen, parts.menu);
    Ref<MainMenuManager> m(parts.menu);
    // SelectMode here is the main menu's method, not the one of ModeSelectionMenu that the mode
    // cards call with their ids.
    const std::pair<const char*, std::function<void()>> choices[] = {
        {"QUICK MATCH",
         [m] {
             if (m) m->SelectMode(1);
         }},
        {"ROOMS",
         [m] {
             if (m) m->OpenRoomList();
         }},
        {"CREATE ROOM",
         [m] {
             if (m) m->CreateOnlineRoom();
         }},
    };
    // Centres at -540, 0 and 540 leave 60 units between buttons 480 wide. Each handler is copied
    // out of choices, which ends with this function while the buttons live on.
    for (int i = 0; i < 3; ++i)
        MenuWidgets::GoldButton(std::string(choices[i].first) + "Button", screen,
                                {UiAnchor::Centre, {(i - 1.0f) * 540.0f, 110}, {480, 120}}, choices[i].first,
                                choices[i].second);
    AdWidgets::MrecSlot(screen, UiAnchor::Centre, {0, -182});
}

}  // namespace

// parts.menu and parts.panels must be set, as the screens are entered in the one and built under
// the other. The four steps fill separate slots and do not depend on each other's order.
void ModeScreensBuilder::Build(const MenuParts& parts) {
    BuildModeScreen(parts);
    BuildOnlineChoice(parts);
    BuildLevelGrid(parts);
    BuildVersusStrip(parts);
}

}  // namespace stel
