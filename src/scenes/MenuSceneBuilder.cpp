/*
 * Assembles the menu scene: the camera backdrop, the header, the overlays, the main screen, the
 * leaderboard, and then the screens that other builders add. They all share one MenuParts, which
 * fills up as Build goes on, so a step may use only what earlier steps have stored. Sibling order
 * decides what is drawn on top: the panels lie under the header, and the overlays over both. The
 * menu controller stays inactive until every builder has wired its part. Handlers capture Refs and
 * test them at the click or callback, as the objects may be gone by then.
 */
#include "scenes/MenuSceneBuilder.h"

#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/GlideTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/FaceBookManager.h"
#include "frontend/GlidePosition.h"
#include "frontend/GlideScale.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MenuDrawer.h"
#include "frontend/MessageDialogInfo.h"
#include "frontend/PlayBtnWait.h"
#include "frontend/RifleStand.h"
#include "frontend/SlidingNumber.h"
#include "frontend/SocialManager.h"
#include "match_ui/InGameLeaderboardModal.h"
#include "match_ui/LeaderboardElement.h"
#include "match_ui/LeaderboardUI.h"
#include "progression/SCIslandUIController.h"
#include "progression/SCMissionBadge.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayRules.h"
#include "scenes/AdWidgets.h"
#include "scenes/ChatBuilder.h"
#include "scenes/LobbyScreensBuilder.h"
#include "scenes/MatchModalsBuilder.h"
#include "scenes/MenuWidgets.h"
#include "scenes/MissionsScreenBuilder.h"
#include "scenes/PersistentServices.h"
#include "scenes/ReplaysScreenBuilder.h"

namespace stel {

namespace {

// The backdrop is the camera's clear colour: a software renderer pays for every covered pixel it blends.
// The camera also draws the rifles, on the stand that follows the screens' slots for them.
void Backdrop(MenuParts& parts) {
    GameObject* canvas = parts.canvas;
    auto* camera = GameObject::Create("MenuCamera")->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = MenuStyle::Backdrop;
    // The stand shares the camera's object and draws through it. Its slots are empty here;
    // BuildMainScreen adds the first one.
    parts.rifleStand = camera->gameObject()->AddComponent<RifleStand>();
    parts.rifleStand->view = camera;
    // Made first on the canvas, so everything later is drawn over it; at an alpha of 0.05 it is
    // barely a tint.
    UiFactory::Picture("TargetArt", canvas, {UiAnchor::Centre, {620, -120}, {760, 760}},
                       UiFactory::Icon("target"), Color(1, 1, 1, 0.05f));
}

// A header figure: an icon with its number beside it.
Text* Figure(const std::string& name, GameObject* header, float x, const std::string& icon, Color colour) {
    // The icon reaches 35 to the right of x, and the number, 220 wide around x + 150, starts at x
    // + 40. For gold at x = -420 the number spans -380 to -160, which clears the free gold button
    // starting at -138.
    UiFactory::Picture(name + "Icon", header, {UiAnchor::TopRight, {x, -65}, {70, 70}},
                       UiFactory::Icon(icon));
    Text* value = UiFactory::Label(name, header, {UiAnchor::TopRight, {x + 150, -65}, {220, 70}}, "0", 48,
                                   TextAnchor::MiddleLeft);
    value->color = colour;
    return value;
}

void BuildHeader(const MenuParts& parts) {
    MainMenuManager* menu = parts.menu;
    // Across the top of any screen, its figures at its ends.
    GameObject* header = UiFactory::Panel("Header", parts.canvas, {UiAnchor::Top, {0, -65}, {1920, 130}});
    auto* headerRect = header->GetComponent<RectTransform>();
    // Anchored to both top corners, the header follows the canvas's width instead of the 1920 it
    // was made with.
    headerRect->anchorMin = {0, 1};
    headerRect->anchorMax = {1, 1};
    // Between stretched anchors the width here is a difference from the parent's, so 0 means
    // exactly as wide. Left at 1920, the header would be that much wider than the canvas.
    headerRect->sizeDelta = {0, 130};
    // The first child of the header, so the picture, name and figures are drawn over the bar.
    UiFactory::Picture("HeaderBar", header, {}, UiFactory::Icon("white"), Color(0.02f, 0.04f, 0.07f, 0.85f))
        ->GetComponent<RectTransform>()
        ->StretchToParent();
    GameObject* picture =
        UiFactory::Picture("ProfilePicture", header, {UiAnchor::TopLeft, {85, -65}, {104, 104}},
                           UiFactory::Icon("avatar_0"))
            ->gameObject();
    // The menu gets the object and its Image separately, so it can switch the picture on and off
    // or change what it shows.
    menu->profilePicObject = picture;
    menu->profilePic = picture->GetComponent<Image>();
    menu->flagImage = UiFactory::Picture("Flag", header, {UiAnchor::TopLeft, {195, -42}, {66, 44}},
                                         UiFactory::Icon("flag_EW"));
    // A long name shrinks from 44 towards 26 rather than running out of its 400-wide box.
    menu->playerName = UiFactory::Shrinking(
        UiFactory::Label("PlayerName", header, {UiAnchor::TopLeft, {440, -42}, {400, 56}}, "PLAYER", 44,
                         TextAnchor::MiddleLeft),
        26);
    UiFactory::Label("RankTitle", header, {UiAnchor::TopLeft, {300, -97}, {240, 40}}, "RANK", 32,
                     TextAnchor::MiddleLeft)
        ->color = MenuStyle::Muted;
    menu->PlayerRankText = UiFactory::Label("PlayerRank", header, {UiAnchor::TopLeft, {405, -97}, {120, 40}},
                                            "1", 32, TextAnchor::MiddleLeft);

    menu->PlayerCashText = Figure("PlayerCash", header, -760, "cash", Color(0.6f, 0.95f, 0.6f, 1.0f));
    menu->PlayerGoldText = Figure("PlayerGold", header, -420, "coin", kUiGold);
    // Sits on the gold number itself. The congratulations and rank dialogs copy goldValueSlider
    // while they are built, so the header must come before the overlays.
    auto* slider = menu->PlayerGoldText->gameObject()->AddComponent<SlidingNumber>();
    slider->numberText = menu->PlayerGoldText;
    menu->goldValueSlider = slider;
    Ref<MainMenuManager> m(menu);
    Button* freeGold = MenuWidgets::GoldButton("FreeGoldButton", header,
                                               {UiAnchor::TopRight, {-90, -65}, {96, 80}}, "+", [m] {
                                                   // The popup does not exist yet at this point; its
                                                   // slot is looked up at the click, when the overlays
                                                   // have long been filed.
                                                   if (m) m->showSubMenu(SubMenuNames::FREE_GOLD_POPUP);
                                               });
    // Swells the button from its own size to 1.15 times and back, 0.6 seconds each way, for as
    // long as it is enabled.
    auto* pulse = freeGold->gameObject()->AddComponent<GlideScale>();
    pulse->valueFrom = Vector3::one();
    pulse->valueTo = Vector3(1.15f, 1.15f, 1.0f);
    pulse->tweenTime = 0.6f;
    pulse->loopType = LoopType::pingPong;
    // Built switched off; the menu holds the tween as freeCoinsBtn and can start it.
    pulse->SetEnabled(false);
    menu->freeCoinsBtn = pulse;
    Text* warning = UiFactory::Label("warninMsg", header, {UiAnchor::Top, {0, -150}, {900, 44}},
                                     "TEST BUILD: TEST ADVERTS ONLY", 32);
    warning->color = Color(1.0f, 0.45f, 0.35f, 1.0f);
    menu->warninMsg = UiFactory::Hidden(warning->gameObject());
}

// The play button rises into place a moment after the menu opens, beside the equipped rifle.
void BuildPlayButton(GameObject* screen, const Ref<MainMenuManager>& m) {
    // Where the button comes to rest. It is created 700 lower, at y = -740, out of sight below the
    // screen.
    constexpr Vector2 place{-330, -40};
    Button* play = MenuWidgets::GoldButton(
        "PlayButton", screen, {UiAnchor::Centre, place - Vector2{0, 700}, {560, 160}}, "PLAY", [m] {
            if (m) m->openGameModesMenu();
        });
    auto* rise = play->gameObject()->AddComponent<GlidePosition>();
    // Must match the position the button is created at, or it would jump when the tween starts.
    rise->valueFrom = {place.x, place.y - 700, 0};
    rise->valueTo = {place.x, place.y, 0};
    rise->tweenTime = 0.35f;
    // This easing overshoots the end value a little and settles back.
    rise->easeType = EaseType::easeOutBack;
    // Kept off so that the rise does not start with the scene; PlayBtnWait below holds the tween
    // and waits 0.2 seconds. With the 0.35 of the rise, the button is in place after about 0.55
    // seconds.
    rise->SetEnabled(false);
    auto* wait = screen->AddComponent<PlayBtnWait>();
    wait->WaitTime = 0.2f;
    wait->PlayButton = rise;
}

// The links fold out to the right of "MORE" along the bottom, clear of the buttons above them.
void BuildLinkDrawer(GameObject* screen, const Ref<MainMenuManager>& m) {
    constexpr Vector2 size{236, 80};
    // The pitch is the button's width of 236 plus a gap of 20. MORE spans 16 to 252, the first
    // link is centred at 390, and the fifth, at 1414, ends at 1532.
    constexpr float x = 134.0f, bottom = 60.0f, pitch = 256.0f;
    auto* drawer = screen->AddComponent<MenuDrawer>();
    Ref<MenuDrawer> d(drawer);
    UiFactory::LabelledButton("MoreButton", screen, {UiAnchor::BottomLeft, {x, bottom}, size}, "MORE", [d] {
        if (d) d->OnButtonClick();
    });
    struct Link {
        const char* caption;
        // A pointer to the menu's method, so that one handler in the loop serves all the links.
        void (MainMenuManager::*action)();
    };
    constexpr Link links[] = {{"RATE US", &MainMenuManager::RateUs},
                              {"MORE GAMES", &MainMenuManager::MoreGames},
                              {"VIDEOS", &MainMenuManager::youtubeSub},
                              {"SOCIAL", &MainMenuManager::FB},
                              {"SHARE", &MainMenuManager::ShareGame}};
    // The bound is written out, so it has to change together with the table above.
    for (int i = 0; i < 5; ++i) {
        auto action = links[i].action;
        Button* b = UiFactory::LabelledButton(std::string(links[i].caption) + "Link", screen,
                                              {UiAnchor::BottomLeft, {x + (i + 1) * pitch, bottom}, size},
                                              links[i].caption, [m, action] {
                                                  if (m) (m.get()->*action)();
                                              });
        b->GetComponentInChildren<Text>(true)->fontSize = 31;
        // Hidden until the drawer folds them out. The order of the list is the order from left to
        // right.
        drawer->buttons.push_back(UiFactory::Hidden(b->gameObject()));
    }
}

// The count of claimable missions on the corner of the missions button.
void MissionBadge(GameObject* button) {
    // A child of the button, so it moves and hides with it; its centre lies 10 in from the
    // button's top right corner.
    Image* dot = UiFactory::Picture("MissionBadge", button, {UiAnchor::TopRight, {-10, -10}, {56, 56}},
                                    UiFactory::Icon("circle"), Color(0.85f, 0.2f, 0.2f, 1.0f));
    // The "!" is only a first text; the badge component holds the label and can replace it with
    // the count.
    Text* count =
        UiFactory::Label("MissionCount", dot->gameObject(), {UiAnchor::Centre, {}, {56, 56}}, "!", 32);
    auto* badge = dot->gameObject()->AddComponent<SCMissionBadge>();
    badge->label = count;
    badge->catalogue = MissionCatalogue::Load();
}

// The missions screen over the panels, closed by its button or the back key.
Ref<GameObject> BuildMissions(const MenuParts& parts) {
    // Made under the panels but given no slot in menusList. The Ref returned is what the MISSIONS
    // button opens it by.
    GameObject* screen = MenuWidgets::Screen("Missions", parts.panels, "MISSIONS");
    Image* back = UiFactory::Picture("Backdrop", screen, {}, UiFactory::Icon("white"), MenuStyle::Backdrop);
    back->raycastTarget = true;  // what lies beneath takes no clicks
    back->GetComponent<RectTransform>()->StretchToParent();
    // The backdrop is added after the screen's title, so without this move it would be drawn over
    // it.
    back->transform()->SetAsFirstSibling();
    Ref<MainMenuManager> m(parts.menu);
    UiFactory::LabelledButton("CloseMissions", screen, {UiAnchor::TopRight, {-140, -70}, {220, 90}}, "CLOSE",
                              [s = Ref<GameObject>(screen)] { SetActiveIfAlive(s, false); });
    MissionsScreenBuilder::Build(screen, nullptr, [m] {
        if (m) m->showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
    });
    // Screens without a slot in the menu's lists are noted here, so that the back key can close
    // them.
    parts.menu->screensAbove.emplace_back(screen);
    return screen;
}

// The menu's way into the island scene, behind the loading overlay.
Ref<SCIslandUIController> BuildIslandEntry(const MenuParts& parts) {
    // An object of its own, outside the canvas. Its button is made later, and BuildMainScreen then
    // stores it in tapToBuildMain.
    auto* entry = GameObject::Create("SCIslandUIController")->AddComponent<SCIslandUIController>();
    Ref<MainMenuManager> m(parts.menu);
    // The loading overlay is passed in as a callback, so the island code needs no knowledge of the
    // menu.
    entry->showLoading = [m] {
        if (m) m->showSubMenu(SubMenuNames::LOADING);
    };
    return entry;
}

// A row's kept replay fetched and watched, as any player may watch the board's best.
void WatchRowReplay(const std::string& userId) {
    if (!SocialManager::instance) return;
    // The callback answers with a text: empty when the replay was started, otherwise the reason it
    // was not.
    SocialManager::instance->FetchRowReplay(userId, [](const std::vector<uint8_t>& bytes) {
        ReplayRead read = ReplayCodec::Decode(bytes);
        // Decoding comes first, then the rules, and the first failure ends the attempt, so
        // ReplayLaunch gets only a replay that passed both.
        if (!read.replay) return read.error;
        if (auto why = ReplayRules::Check(*read.replay)) return *why;
        // The replay is moved out, so nothing may read it after this line.
        ReplayLaunch::Start(std::move(*read.replay), ReplaySource::Leaderboard);
        return std::string();
    });
}

// The best rows of a fetched board, the player's own in gold; those that keep their replays offer WATCH.
std::vector<LeaderboardElement> BoardElements(const std::vector<LeaderboardRow>& rows,
                                              const std::string& localUserId) {
    std::vector<LeaderboardElement> list;
    for (const LeaderboardRow& row : rows) {
        if (list.size() == SocialManager::kRowsShown) break;  // what follows is the player's own rank
        // With no local id no row counts as the player's, not even one whose own id is empty.
        const bool local = !localUserId.empty() && row.userId == localUserId;
        LeaderboardElement& element = list.emplace_back(row.displayName, local ? kUiGold : Color(1, 1, 1, 1),
                                                        row.score, row.countryCode);
        // The rank comes from the row and not from its place in the list.
        element.SetRank(row.rank);
        element.SetLocal(local);
        // The id is copied into the handler, because the rows are only borrowed for this call and
        // WATCH may be pressed much later.
        if (row.hasReplay) element.SetWatch([userId = row.userId] { WatchRowReplay(userId); });
    }
    return list;
}

// "YOUR RANK N" when the board has the player's row, among the best or under them; else empty.
std::string OwnRankLine(const std::vector<LeaderboardRow>& rows, const std::string& localUserId) {
    // Looks through all the rows, including any past the best that BoardElements leaves out. A
    // player ranked 57 below the best thus still gets "YOUR RANK 57".
    for (const LeaderboardRow& row : rows)
        if (!localUserId.empty() && row.userId == localUserId) return "YOUR RANK " + std::to_string(row.rank);
    return {};
}

// The server's leaderboard over the menu, which takes no clicks beneath it, with the player's own rank
// under the best; closed by its button or the back key.
void BuildLeaderboard(const MenuParts& parts) {
    // A row's room more than the best take, for the player's own rank.
    const LeaderboardModal board =
        MatchModalsBuilder::BuildLeaderboard(parts.overlays, SocialManager::kRowsShown + 1, true);
    InGameLeaderboardModal* modal = board.modal;
    GameObject* panel = board.panel;
    // Half-black over everything beneath. As a raycast target it also catches the clicks that miss
    // the panel.
    Image* veil =
        UiFactory::Picture("Veil", modal->gameObject(), {}, UiFactory::Icon("white"), Color(0, 0, 0, 0.5f));
    veil->GetComponent<RectTransform>()->StretchToParent();
    veil->raycastTarget = true;
    // Added after the panel, so it must be moved behind it, or it would dim the board and take its
    // clicks.
    veil->transform()->SetAsFirstSibling();
    Text* empty =
        UiFactory::Label("EmptyBoard", panel, {UiAnchor::Centre, {}, {900, 70}}, "No scores yet", 40);
    empty->color = MenuStyle::Muted;
    Text* ownRank = UiFactory::Label("OwnRank", panel, {UiAnchor::Bottom, {0, 160}, {900, 60}}, "", 36);
    ownRank->color = kUiGold;
    Ref<InGameLeaderboardModal> m(modal);
    UiFactory::LabelledButton("CloseLeaderboard", panel, {UiAnchor::Bottom, {0, 70}, {300, 90}}, "CLOSE",
                              [m] {
                                  if (m) m->Hide();
                              });
    parts.menu->screensAbove.emplace_back(modal->gameObject());
    // Without the social service the board is still built and closable, but nothing here connects
    // it to fetched rows.
    if (!SocialManager::instance) return;
    // The service keeps this callback, so it may still be called when the menu is gone; hence the
    // Refs and their tests. Building the menu again replaces it.
    SocialManager::instance->showLeaderboard = [m, hint = Ref<Text>(empty), own = Ref<Text>(ownRank)](
                                                   const std::vector<LeaderboardRow>& rows,
                                                   const std::string& localUserId) {
        if (!m || !m->m_Leaderboard) return;
        m->m_Leaderboard->Setup(BoardElements(rows, localUserId));
        // "No scores yet" shows only for a board with no rows at all.
        if (hint) hint->gameObject()->SetActive(rows.empty());
        if (own) {
            own->text = OwnRankLine(rows, localUserId);
            // An empty line hides the label, which is the case for a guest or for a player without
            // a row.
            own->gameObject()->SetActive(!own->text.empty());
        }
        // Brought to the front of the overlays before it is shown, since dialogs made or raised
        // later would otherwise cover it. The rows are already set by then.
        m->transform()->SetAsLastSibling();
        m->Show("LEADERBOARD");
    };
}

void BuildMainScreen(const MenuParts& parts) {
    MainMenuManager* menu = parts.menu;
    // These three are made before the buttons because the button handlers capture them. Missions
    // and replays thus come before later panels in drawing order, and their buttons raise them on
    // opening.
    const Ref<GameObject> missions = BuildMissions(parts);
    const Ref<GameObject> replays = ReplaysScreenBuilder::Build(parts);
    const Ref<SCIslandUIController> island = BuildIslandEntry(parts);
    GameObject* screen = MenuWidgets::ScreenArea("MainMenu", parts.panels);
    // Filed hidden, so the main screen does not show until the menu opens it.
    menu->menusList[Index(MenuNames::MAIN_MENU)] = UiFactory::Hidden(screen);
    UiFactory::Label("GameTitle", screen, {UiAnchor::Centre, {0, 250}, {1400, 220}}, "STELMARK", 170)->color =
        kUiGold;
    UiFactory::Label("Tagline", screen, {UiAnchor::Centre, {0, 130}, {1200, 60}},
                     "ONE SHOT. ONE WIND. ONE SCORE.", 40)
        ->color = MenuStyle::Muted;
    Ref<MainMenuManager> m(menu);
    BuildPlayButton(screen, m);
    // An empty panel that only marks where the rifle goes; the stand reads its rectangle. It spans
    // 20 to 640 from the centre, while the play button beside it spans -610 to -50.
    parts.rifleStand->slots.emplace_back(
        UiFactory::Panel("RifleSlot", screen, {UiAnchor::Centre, {330, -40}, {620, 220}})
            ->GetComponent<RectTransform>());
    struct Entry {
        const char* caption;
        // A std::function here, unlike the links' method pointers, because these handlers capture
        // different things.
        std::function<void()> onClick;
    };
    // The order is what the player sees from left to right, and it is also relied on below: index
    // 1 must stay MISSIONS and index 3 ISLAND.
    const Entry row[] = {
        {"WEAPONS",
         [m] {
             if (m) m->OpenWeapon();
         }},
        {"MISSIONS",
         [missions] {
             if (!missions) return;
             missions->transform()->SetAsLastSibling();  // over whichever panel was drawn last
             missions->SetActive(true);
         }},
        {"RANGES",
         [m] {
             if (m) m->OpenRanges();
         }},
        {"ISLAND",
         [island] {
             if (island) island->OnTapToBuild();
         }},
        {"LEADERBOARD",
         [m] {
             if (m) m->ShowLeaderBoard();
         }},
        {"REPLAYS",
         [replays] {
             if (!replays) return;
             replays->transform()->SetAsLastSibling();
             replays->SetActive(true);
         }},
        {"SETTINGS",
         [m] {
             if (m) m->openSettings();
         }},
    };
    // A row across the middle, between the link drawer on the left and the promotion on the right; a
    // button not yet offered (the island, before ladder level 3) leaves no gap.
    GameObject* rowPanel =
        UiFactory::Panel("MainButtons", screen, {UiAnchor::Centre, {0, -250}, {1600, 110}});
    auto* layout = rowPanel->AddComponent<HorizontalLayoutGroup>();
    // Seven buttons of 200 with six gaps of 16 take 1496 of the panel's 1600. Without the island
    // it is 1280, still centred.
    layout->spacing = 16.0f;
    layout->childAlignment = TextAnchor::MiddleCenter;
    constexpr int count = std::size(row);
    // Kept by index so that the island entry and the mission badge can find their buttons after
    // the loop.
    Button* buttons[count] = {};
    for (int i = 0; i < count; ++i) {
        // Given a size but no position, as the layout group places the buttons.
        buttons[i] =
            UiFactory::LabelledButton(std::string(row[i].caption) + "Button", rowPanel,
                                      {UiAnchor::Centre, {}, {200, 110}}, row[i].caption, row[i].onClick);
        buttons[i]->GetComponentInChildren<Text>(true)->fontSize = 26;  // "LEADERBOARD" on one line
    }
    // Hands the button's object to the island entry, which can then show or hide it.
    if (island) island->tapToBuildMain = buttons[3]->gameObject();
    MissionBadge(buttons[1]->gameObject());
    BuildLinkDrawer(screen, m);
    AdWidgets::PromoButton(screen, {UiAnchor::BottomRight, {-110, 110}, {150, 150}});
}

}  // namespace

// The scene passed in is not used; the objects are made through GameObject::Create and UiFactory.
void MenuSceneBuilder::Build(Scene&) {
    // Comes first, before any builder looks for a running service, as BuildLeaderboard does with
    // SocialManager::instance.
    PersistentServices::Create();
    MenuParts parts;
    parts.canvas = UiFactory::Canvas("MenuCanvas", 0, Canvas::ScaleMode::Expand);
    Backdrop(parts);
    // Created before the header and the overlays, so whatever is added to the panels later is
    // still drawn beneath them.
    parts.panels = UiFactory::Overlay("Panels", parts.canvas);
    // The controller wakes once its panels are wired, as a scene editor leaves it.
    GameObject* controller = GameObject::Create("MainMenuManager");
    // Must come before the components are added: on an active object the menu would wake with
    // empty lists and no texts.
    controller->SetActive(false);
    parts.menu = controller->AddComponent<MainMenuManager>();
    // Both lists get their full size now because the builders store by index. A slot nobody fills
    // stays empty.
    parts.menu->menusList.resize(kMenuCount);
    parts.menu->subMenusList.resize(kSubMenuCount);
    parts.account = controller->AddComponent<FaceBookManager>();
    BuildHeader(parts);
    parts.overlays = UiFactory::Overlay("Overlays", parts.canvas);
    // Needs the header's gold slider and the account component from the steps above.
    MenuOverlaysBuilder::Build(parts);
    BuildMainScreen(parts);
    BuildLeaderboard(parts);
    // From here on the builders can use what the overlays left in MenuParts, such as lockInfoText
    // and lockRank.
    WeaponScreenBuilder::Build(parts);
    EnvironmentScreenBuilder::Build(parts);
    ModeScreensBuilder::Build(parts);
    LobbyScreensBuilder::Build(parts);
    ChatBuilder::Build(parts);
    // The menu wakes here, so any builder that fills its fields has to run above this line.
    controller->SetActive(true);
}

}  // namespace stel
