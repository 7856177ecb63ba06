/*
 * Builds the lobby's screens and dialogs out of widgets and connects them to the components that
 * run them. Build makes one MultiLobbyPanel on an inactive object, passes it through the builders
 * in turn, and activates the object once its fields are filled. A builder stores its widgets in
 * the lobby's fields; the screens and the name panel are also filed in the menu's lists under an
 * enum index. Button handlers hold a Ref to their target and test it first, so a press with no
 * target left does nothing.
 */
#include "scenes/LobbyScreensBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frontend/CountrySelector.h"
#include "frontend/DropdownFilter.h"
#include "frontend/MainMenuManager.h"
#include "frontend/PlayerNameHandler.h"
#include "frontend/SpriteAnimator.h"
#include "lobby/DumyLobbyPlayerList.h"
#include "lobby/MultiInfoPanel.h"
#include "lobby/MultiLobbyPanel.h"
#include "lobby/SCPlayerListEntry.h"
#include "lobby/SCRoomListEntry.h"
#include "profile/RivalsCountryController.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/MenuWidgets.h"
#include "util/GameNames.h"

namespace stel {

namespace {

// A player card: avatar, name, flag and country, entry fee and ready state; hidden until a player sits.
SCPlayerListEntry* Card(const std::string& name, GameObject* screen, float x, MultiLobbyPanel* lobby) {
    GameObject* box = UiFactory::Picture(name, screen, {UiAnchor::Centre, {x, 40}, {560, 620}},
                                         UiFactory::Icon("panel"), MenuStyle::Card)
                          ->gameObject();
    auto* card = box->AddComponent<SCPlayerListEntry>();
    card->lobby = lobby;
    card->PlayerColorImage = UiFactory::Picture("Avatar", box, {UiAnchor::Top, {0, -150}, {220, 220}},
                                                UiFactory::Icon("avatar_0"));
    // Sits on exactly the avatar's rectangle, so the two have to be moved or resized together.
    Image* shuffling = UiFactory::Picture("Searching", box, {UiAnchor::Top, {0, -150}, {220, 220}},
                                          UiFactory::Icon("avatar_1"));
    auto* animator = shuffling->gameObject()->AddComponent<SpriteAnimator>();
    animator->animatedImages = {shuffling};
    card->SpriteAnimator = animator;
    // A long name shrinks from 48 towards 28 to stay inside its 520 wide box.
    card->PlayerNameText = UiFactory::Shrinking(
        UiFactory::Label("PlayerName", box, {UiAnchor::Top, {0, -310}, {520, 64}}, "", 48), 28);
    card->PlayerCountry =
        UiFactory::Picture("Flag", box, {UiAnchor::Top, {-170, -390}, {84, 56}}, UiFactory::Icon("flag_EW"));
    // The flag spans -212 to -128 across the card and this box -110 to 240, which leaves 18
    // between them; widening either one needs the other moved.
    card->countryName =
        UiFactory::Shrinking(UiFactory::Label("Country", box, {UiAnchor::Top, {65, -390}, {350, 56}}, "", 34,
                                              TextAnchor::MiddleLeft),
                             18);
    card->countryName->color = MenuStyle::Muted;
    // The fee row has its own hidden panel, so a visible card can still go without a fee.
    GameObject* fee =
        UiFactory::Hidden(UiFactory::Panel("FeePanel", box, {UiAnchor::Top, {0, -465}, {520, 56}}));
    UiFactory::Label("FeeTitle", fee, {UiAnchor::Centre, {-90, 0}, {300, 56}}, "ENTRY FEE", 34)->color =
        MenuStyle::Muted;
    card->feeText = UiFactory::Label("Fee", fee, {UiAnchor::Centre, {130, 0}, {160, 56}}, "", 38);
    card->feeText->color = kUiGold;
    card->PlayerReadyImage = UiFactory::Picture("ReadyTick", box, {UiAnchor::Bottom, {-150, 60}, {60, 60}},
                                                UiFactory::Icon("check"), kUiGold);
    // Only the image component is switched off and its object stays active, so showing the tick
    // means enabling the component, not activating the object.
    card->PlayerReadyImage->SetEnabled(false);
    // A text label in spite of the field's name. BuildRoomScreen puts a Button on the first card's
    // label only, so on the rival's card it just shows the state.
    card->PlayerReadyButton =
        UiFactory::Label("Ready", box, {UiAnchor::Bottom, {30, 60}, {280, 60}}, "Waiting..", 40);
    UiFactory::Hidden(box);
    return card;
}

// Builds the room itself: two cards facing each other, the status line below them and the buttons
// that leave or start. The parts that depend on the state of the room start hidden.
void BuildRoomScreen(const MenuParts& parts, MultiLobbyPanel* lobby) {
    GameObject* screen = MenuWidgets::Screen("LobbyRoom", parts.panels, "VERSUS");
    lobby->InsideRoomPanel = screen;
    // The heading is found by its child name, so this relies on MenuWidgets::Screen calling it
    // "Title".
    lobby->roomTitle = screen->transform()->Find("Title")->gameObject()->GetComponent<Text>();
    // Order matters: entry 0 is the player's own card and gets the ready button below, entry 1 is
    // the rival's. At 560 wide the cards span -760 to -200 and 200 to 760, which leaves the middle
    // free for the 300 wide VS.
    lobby->playerDataList = {Card("PlayerCard", screen, -480, lobby), Card("RivalCard", screen, 480, lobby)};
    // The player's own ready label is also the ready button.
    SCPlayerListEntry* own = lobby->playerDataList[0].get();
    // The pointer has to be able to hit the text, since the Button added next has no picture of
    // its own to be pressed.
    own->PlayerReadyButton->raycastTarget = true;
    Ref<SCPlayerListEntry> ownCard(own);
    own->PlayerReadyButton->gameObject()->AddComponent<Button>()->onClick.AddListener([ownCard] {
        if (ownCard) ownCard->setReady();
    });
    UiFactory::Label("Versus", screen, {UiAnchor::Centre, {0, 40}, {300, 160}}, "VS", 120)->color = kUiGold;
    GameObject* searching = UiFactory::Hidden(
        UiFactory::Panel("SearchingRival", screen, {UiAnchor::Bottom, {0, 120}, {1000, 70}}));
    UiFactory::Label("SearchingText", searching, {UiAnchor::Centre, {}, {1000, 70}},
                     "SEARCHING FOR A RIVAL...", 46)
        ->color = MenuStyle::Muted;
    lobby->searchigPlayerObject = searching;
    // Takes the same spot as SearchingRival, 120 above the bottom centre, so showing both at once
    // would draw one over the other.
    GameObject* prize =
        UiFactory::Hidden(UiFactory::Panel("PrizePanel", screen, {UiAnchor::Bottom, {0, 120}, {600, 80}}));
    UiFactory::Label("PrizeTitle", prize, {UiAnchor::Centre, {-110, 0}, {260, 80}}, "PRIZE", 52);
    lobby->rewardText = UiFactory::Label("Prize", prize, {UiAnchor::Centre, {120, 0}, {220, 80}}, "", 60);
    lobby->rewardText->color = kUiGold;
    Ref<MultiLobbyPanel> l(lobby);
    // The other lobby screens use MenuWidgets::BackButton with the menu; here the press goes to
    // the lobby, so that it handles the player's way out of a room.
    UiFactory::LabelledButton("BackButton", screen, {UiAnchor::TopLeft, {170, -70}, {240, 96}}, "BACK", [l] {
        if (l) l->OnBackButtonClicked();
    });
    lobby->LeaveButton =
        UiFactory::Hidden(UiFactory::LabelledButton("LeaveButton", screen,
                                                    {UiAnchor::TopRight, {-170, -70}, {240, 96}}, "LEAVE",
                                                    [l] {
                                                        if (l) l->OnLeaveGameButtonClicked();
                                                    })
                              ->gameObject());
    // The anchor is the bottom right corner. Centred 220 in from the edge and 320 wide, the button
    // ends 60 short of the screen's side.
    lobby->StartGameButton = MenuWidgets::GoldButton("StartGameButton", screen,
                                                     {{1.0f, 0.0f}, {-220, 100}, {320, 110}}, "START", [l] {
                                                         if (l) l->OnStartGameButtonClicked();
                                                     });
    // The field keeps the Button and not its object, unlike LeaveButton, so hiding goes through
    // gameObject().
    lobby->StartGameButton->gameObject()->SetActive(false);
    lobby->mCountryFlag = std::make_shared<Material>();
    parts.menu->menusList[Index(MenuNames::MULTI_PLAYER)] = screen;
}

void BuildOnlineChoice(const MenuParts& parts, MultiLobbyPanel* lobby) {
    GameObject* screen = MenuWidgets::Screen("OnlineChoice", parts.panels, "PLAY ONLINE");
    MenuWidgets::BackButton(screen, parts.menu);
    lobby->LoginPanel = screen;
    Ref<MultiLobbyPanel> l(lobby);
    // Each caption is paired with the lobby method it calls. The loop below counts to 3, so a new
    // entry also needs that bound raised.
    const struct {
        const char* caption;
        void (MultiLobbyPanel::*action)();
    } choices[] = {{"QUICK MATCH", &MultiLobbyPanel::OnJoinRandomRoomButtonClicked},
                   {"ROOM LIST", &MultiLobbyPanel::OnRoomListButtonClicked},
                   {"CREATE ROOM", &MultiLobbyPanel::ShowCreateRoom}};
    // The buttons stand at 160, -10 and -180; with a height of 130 and a step of 170 there is a
    // gap of 40 between them.
    for (int i = 0; i < 3; ++i)
        UiFactory::LabelledButton(std::string(choices[i].caption) + "Button", screen,
                                  {UiAnchor::Centre, {0, 160.0f - i * 170.0f}, {620, 130}},
                                  choices[i].caption, [l, action = choices[i].action] {
                                      // The method pointer is captured by value because the
                                      // choices array is gone by the time a button is pressed.
                                      if (l) (l.get()->*action)();
                                  });
    parts.menu->menusList[Index(MenuNames::MULTIPLAYER_SELECTION)] = screen;
}

void BuildRoomList(const MenuParts& parts, MultiLobbyPanel* lobby) {
    GameObject* screen = MenuWidgets::Screen("RoomList", parts.panels, "ROOMS");
    MenuWidgets::BackButton(screen, parts.menu);
    // Rows are 110 high and 20 apart, so five take 630 of the 700 here, while six would need 760.
    GameObject* content =
        UiFactory::Panel("RoomListContent", screen, {UiAnchor::Centre, {0, -40}, {1200, 700}});
    auto* rows = content->AddComponent<VerticalLayoutGroup>();
    rows->spacing = 20.0f;
    rows->childAlignment = TextAnchor::UpperCenter;
    lobby->RoomListContent = content;
    // The row template stays hidden; the lobby makes one copy per listed room.
    GameObject* row =
        UiFactory::Hidden(UiFactory::Picture("RoomRow", screen, {UiAnchor::Centre, {}, {1200, 110}},
                                             UiFactory::Icon("panel"), MenuStyle::Card)
                              ->gameObject());
    // The template hangs from the screen and not from RoomListContent, so it takes no place among
    // the listed rows.
    auto* entry = row->AddComponent<SCRoomListEntry>();
    entry->RoomNameText =
        UiFactory::Shrinking(UiFactory::Label("RoomName", row, {UiAnchor::Centre, {-280, 0}, {560, 80}}, "",
                                              44, TextAnchor::MiddleLeft),
                             26);
    entry->RoomPlayersText =
        UiFactory::Label("RoomPlayers", row, {UiAnchor::Centre, {150, 0}, {200, 80}}, "", 44);
    // The template stands for no particular room, so it gets no handler; the press has to be wired
    // on each copy.
    entry->JoinRoomButton = UiFactory::LabelledButton(
        "JoinRoomButton", row, {UiAnchor::Centre, {430, 0}, {260, 90}}, "JOIN", nullptr);
    lobby->RoomListEntryPrefab = row;
    lobby->roomListInfo = UiFactory::Hidden(
        UiFactory::Label("NoRooms", screen, {UiAnchor::Centre, {}, {1200, 80}}, "No rooms open right now", 48)
            ->gameObject());
    parts.menu->menusList[Index(MenuNames::MULTI_PLAYER_ROOMS_LIST)] = screen;
}

void BuildRoomCreation(const MenuParts& parts, MultiLobbyPanel* lobby) {
    GameObject* screen = MenuWidgets::Screen("RoomCreation", parts.panels, "CREATE ROOM");
    MenuWidgets::BackButton(screen, parts.menu);
    lobby->RoomNameInputField =
        MenuWidgets::TextField("RoomNameInput", screen, {UiAnchor::Centre, {0, 80}, {800, 100}}, "Room name");
    // Room names share the length limit of player names, so changing that constant changes both.
    lobby->RoomNameInputField->characterLimit = PlayerNameHandler::kNameCharacterLimit;
    Ref<MultiLobbyPanel> l(lobby);
    MenuWidgets::GoldButton("CreateRoomButton", screen, {UiAnchor::Centre, {0, -120}, {420, 120}}, "CREATE",
                            [l] {
                                if (l) l->OnCreateRoomButtonClicked();
                            });
    parts.menu->menusList[Index(MenuNames::MULTI_PLAYER_ROOMS_CREATE)] = screen;
}

// Builds the lobby's message box. It is not filed in the menu's lists; the lobby reaches it
// through multiInfoPanel alone.
void BuildInfoPopup(const MenuParts& parts, MultiLobbyPanel* lobby) {
    MenuDialog d = MenuWidgets::Dialog("LobbyInfo", parts.overlays, "Info!", "", {900, 480});
    auto* info = d.root->AddComponent<MultiInfoPanel>();
    info->HeadingText = d.title;
    info->msgTextView = d.message;
    // The message over the spinner, clear of each other.
    d.message->GetComponent<RectTransform>()->anchoredPosition = {0, 70};
    // These values replace the dialog's own placing of the message: it now spans 10 to 130 above
    // the centre, and the spinner 5 to 95 below it, which leaves 15 between them.
    d.message->GetComponent<RectTransform>()->sizeDelta = {780, 120};
    info->Spinner = UiFactory::Picture("Spinner", d.box, {UiAnchor::Centre, {0, -50}, {90, 90}},
                                       UiFactory::Icon("crosshair"))
                        ->gameObject();
    Ref<MultiInfoPanel> i(info);
    // The only button of the dialog, place 0 of 1. Its object is kept in cancelBtn, so it can be
    // shown or hidden apart from the rest.
    info->cancelBtn = MenuWidgets::DialogButton(d, "CLOSE", 0, 1, [i] {
                          if (i) i->HideInfo();
                      })->gameObject();
    lobby->multiInfoPanel = info;
}

// The name panel: the name, whether to find the country by location, the country and the avatar.
void BuildNamePanel(const MenuParts& parts, MultiLobbyPanel* lobby) {
    MenuDialog d = MenuWidgets::Dialog("NamePanel", parts.overlays, "YOUR NAME", "", {1300, 960});
    auto* name = d.root->AddComponent<PlayerNameHandler>();
    // Rows from the top: the name, finding the country, the country with its filter, the avatar.
    name->m_NameInput =
        MenuWidgets::TextField("NameInput", d.box, {UiAnchor::Centre, {0, 270}, {800, 100}}, "Type a name");
    name->toggleAutoSelect = MenuWidgets::Switch(d.box, "FIND MY COUNTRY", 145);
    Ref<PlayerNameHandler> n(name);
    // The new value is not passed on, so the handler has to read the state from toggleAutoSelect
    // itself.
    name->toggleAutoSelect->onValueChanged.AddListener([n](bool) {
        if (n) n->OnToggleAutoselect();
    });

    auto* pickers = d.root->AddComponent<CountrySelector>();
    pickers->Flag = UiFactory::Picture("Flag", d.box, {UiAnchor::Centre, {-520, 15}, {120, 80}},
                                       UiFactory::Icon("flag_EW"));
    // Across the 1300 wide box the flag spans -580 to -460, this list -410 to 290 and the filter
    // 320 to 620, so there is little room to widen any of them.
    pickers->CountryList =
        MenuWidgets::Picker("CountryList", d.box, {UiAnchor::Centre, {-60, 15}, {700, 90}});
    auto* filter = d.root->AddComponent<DropdownFilter>();
    // Filter and selector work on the same dropdown, so CountryList has to exist before this line.
    filter->dropdown = pickers->CountryList;
    filter->inputField =
        MenuWidgets::TextField("CountryFilter", d.box, {UiAnchor::Centre, {470, 15}, {300, 90}}, "Filter");
    pickers->countryFilter = filter;
    pickers->profilePic = UiFactory::Picture(
        "ProfilePicture", d.box, {UiAnchor::Centre, {-520, -165}, {150, 150}}, UiFactory::Icon("avatar_0"));
    pickers->awatarList =
        MenuWidgets::Picker("AvatarList", d.box, {UiAnchor::Centre, {-200, -165}, {300, 120}});

    Ref<MainMenuManager> m(parts.menu);
    name->okButton = MenuWidgets::DialogButton(d, "OK", 0, 2, [n, m] {
                         // The name is handed over before the panel closes. The two targets are
                         // tested apart, so the panel still closes when the name handler is gone.
                         if (n) n->OnNameChanged();
                         if (m) m->CloseSubMenu();
                     })->gameObject();
    // Closes without calling OnNameChanged, so a name typed in is not submitted by this button.
    MenuWidgets::DialogButton(d, "CLOSE", 1, 2, [m] {
        if (m) m->CloseSubMenu();
    });
    // The same root is given to both the lobby and the menu, so either can reach the panel.
    lobby->setNamePanel = d.root;
    parts.menu->subMenusList[Index(SubMenuNames::USER_NAME)] = d.root;
}

// The header's picture opens the name panel.
void LinkProfilePicture(const MenuParts& parts, MultiLobbyPanel* lobby) {
    GameObject* picture = parts.menu->profilePicObject.get();
    // Without a picture in the header there is nothing to press, and the rest of the lobby is
    // built as usual.
    if (!picture) return;
    Ref<MultiLobbyPanel> l(lobby);
    picture->GetComponent<Image>()->raycastTarget = true;
    picture->AddComponent<Button>()->onClick.AddListener([l] {
        if (l) l->showNameMenu();
    });
}

}  // namespace

void LobbyScreensBuilder::Build(const MenuParts& parts) {
    GameObject* obj = GameObject::Create("MultiLobbyPanel");
    // Inactive while it is being wired, so that its components do not start running with fields
    // still empty.
    obj->SetActive(false);
    obj->AddComponent<RivalsCountryController>();
    auto* lobby = obj->AddComponent<MultiLobbyPanel>();
    // Copies the scene names in their order, so the position in this list matches the one in
    // SceneNames::Environments.
    lobby->mEnvList.assign(SceneNames::Environments.begin(), SceneNames::Environments.end());
    lobby->levelsToLoad = SceneNames::Match;
    auto* bots = obj->AddComponent<DumyLobbyPlayerList>();
    // The lobby and the bot list point at each other, so both have to exist before either link is
    // made.
    bots->lobby = lobby;
    lobby->dumyLobbyPlayerList = bots;
    BuildRoomScreen(parts, lobby);
    BuildOnlineChoice(parts, lobby);
    BuildRoomList(parts, lobby);
    BuildRoomCreation(parts, lobby);
    BuildInfoPopup(parts, lobby);
    BuildNamePanel(parts, lobby);
    LinkProfilePicture(parts, lobby);
    parts.menu->multiLobbyPanel = lobby;
    // Has to stay last: by now the screens, dialogs and bot list that the lobby refers to are in
    // place.
    obj->SetActive(true);
}

}  // namespace stel
