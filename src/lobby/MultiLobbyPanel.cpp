#include "lobby/MultiLobbyPanel.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"
#include "lobby/DumyLobbyPlayerList.h"
#include "lobby/MultiInfoPanel.h"
#include "lobby/SCPlayerListEntry.h"
#include "lobby/SCRoomListEntry.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "match/RoomLevel.h"
#include "profile/PlayerDataController.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"

namespace stel {

namespace {
// Points into the controller's own data and is null while there is no controller, so callers test
// it on each use and do not keep it.
PlayerDataSerializeable* Profile() {
    return PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
}
// Gives 0 outside a room, so a test for fewer than two players also holds when there is no room at
// all.
int PlayerCount() {
    const NetRoom* room = NetworkClient::Instance().CurrentRoom();
    return room ? room->PlayerCount() : 0;
}
}  // namespace

NetworkClient& MultiLobbyPanel::Client() {
    return NetworkClient::Instance();
}

MainMenuManager* MultiLobbyPanel::Menu() {
    return MainMenuManager::Instance.get();
}

// This flag sends OnJoinedRoom down the timed loading road without the lobby screen, and lets
// SeatTheBot return before the fee.
bool MultiLobbyPanel::IsLadderMatch() const {
    return MultiPlayerGame::isSinglePlayer;
}

// With an entry fee of 500 the prize is 1000, the stakes of both seats.
int32_t MultiLobbyPanel::Prize() {
    return 2 * MConstants::GetMTEntryFee(MConstants::CurrentLevelNumber);
}

std::string MultiLobbyPanel::RandomRoomName() {
    return "Room " + std::to_string(Random::Range(1000, 10000));
}

std::string MultiLobbyPanel::CleanRoomName(const std::string& typed) {
    std::string name;
    // The cast matters where char is signed: bytes of a multi-byte character would compare as
    // negative and be dropped as control characters.
    for (char c : typed)
        if (c != ';' && (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)) name += c;
    if (name.size() <= kRoomNameLimit) return name;
    size_t cut = kRoomNameLimit;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. With 23 plain letters and then a
    // two-byte character the size is 25; name[24] is a continuation byte, so cut moves to 23 and
    // the whole character goes. Reading name[cut] is in range because the name is longer than the
    // limit here.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
        --cut;  // never in the middle of a character
    return name.substr(0, cut);
}

// --- lifecycle ---

void MultiLobbyPanel::Awake() {
    NetworkSystem::Get();  // scene loads and the room's clock go through the engine from here on
    Client().SetAutomaticallySyncScene(true);
    playerListEntries.clear();
    roomListEntries.clear();
    currentGameState = GameState::WAITING;
}

void MultiLobbyPanel::OnEnable() {
    // Paired with the removal in OnDisable, so the client keeps no pointer to a panel that is
    // switched off.
    Client().AddCallbackTarget(this);
}

void MultiLobbyPanel::OnDisable() {
    Client().RemoveCallbackTarget(this);
}

void MultiLobbyPanel::Start() {
    if (const PlayerDataSerializeable* p = Profile()) Client().SetNickName(p->playerName);
    if (requestedMatch) {
        // Copied before the reset, which destroys the stored value. Clearing the static request
        // first keeps a later load of the lobby from starting the same match again.
        const MatchSetup setup = *requestedMatch;
        requestedMatch.reset();
        StartRequestedMatch(setup);
    }
}

// The command line's match takes the road the menu's level choice takes.
void MultiLobbyPanel::StartRequestedMatch(const MatchSetup& setup) {
    setup.Apply();
    // TakeEntryFee charges MatchFee and does not look up the level itself, so the fee has to be in
    // place before the menu starts the run.
    if (setup.kind == MatchKind::Versus) MConstants::MatchFee = MConstants::GetMTEntryFee(setup.levelNumber);
    MainMenuManager* menu = Menu();
    if (!menu) return;
    // The order decides mixed requests: an online versus match goes first and does not use
    // requestedScene, and a rush run asked for online still ends at SelectMode(4).
    if (requestedOnline && setup.kind == MatchKind::Versus)
        menu->SelectMode(1);
    else if (!setup.isRushMode && !requestedScene.empty())
        menu->StartOfflineMatchIn(requestedScene);
    else
        menu->SelectMode(setup.isRushMode ? 4 : 2);
    requestedScene.clear();
}

void MultiLobbyPanel::Update() {
    if (!Client().IsMasterClient()) return;
    const float since = Time::time - StartTime;
    if (currentGameState == GameState::READY_TO_GO && PlayerCount() > 1 && since >= kAllReadyDelay) {
        currentGameState = GameState::INGAME;
        OnStartGameButtonClicked();
        SetActiveIfAlive(LeaveButton, false);
    }
    if (isQuickMatch && currentGameState == GameState::LOBBY && since >= waitToStartGame && PlayerCount() < 2)
        SeatTheBot();
    LookForOlderRoomWhileAlone();
    // The back key took the player off the room screen while the bot was still awaited.
    if (currentGameState == GameState::LOBBY && isOffLine && !IsLadderMatch() && InsideRoomPanel &&
        !InsideRoomPanel->activeInHierarchy())
        AbandonOfflineRun(false);
}

// Two players who searched at once each made a room: the younger room's player moves into the older one.
void MultiLobbyPanel::LookForOlderRoomWhileAlone() {
    if (!looksForOlderRoom_ || currentGameState != GameState::LOBBY || PlayerCount() != 1) return;
    if (!Client().InRoom() || Client().OfflineMode() || Time::time - lastLook_ < kLookAgainSeconds) return;
    lastLook_ = Time::time;
    Client().LookForOlderRoom(expectedCustomRoomProperties, kMaxPlayers);
}

void MultiLobbyPanel::SetLobbyStart() {
    // One clock serves two waits: here it starts the wait for a rival, and
    // OnPlayerPropertiesUpdate restarts it for the countdown to the match.
    StartTime = Time::time;
    currentGameState = GameState::LOBBY;
}

void MultiLobbyPanel::SetLeaveEnable(bool enable) {
    if (MainMenuManager* menu = Menu()) menu->isLeaveEnable = enable;
}

// --- entry points ---

void MultiLobbyPanel::OnOffLineButtonClicked() {
    // Must be set before Disconnect, since OnDisconnected returns at once when it is false and the
    // offline run would stop there.
    isOffLine = true;
    SetActiveIfAlive(searchigPlayerObject, true);
    if (IsLadderMatch()) showLoadingMenu();
    if (Client().IsConnected()) {
        Client().Disconnect();  // the disconnected callback turns offline mode on and goes on from there
    } else {
        Client().SetOfflineMode(true);
        OnJoinRandomRoomButtonClicked();
        isConnecting = true;
    }
    SetLobbyStart();
}

void MultiLobbyPanel::OnLoginButtonClicked() {
    if (isOffLine) {
        // The modulo guards against a list shorter than the index: lastLevelLoadId starts at 3,
        // which in a list of two scenes picks entry 1.
        if (!mEnvList.empty()) levelsToLoad = mEnvList[lastLevelLoadId % mEnvList.size()];
    } else {
        PrepareOnlineRun();
    }
    if (Client().IsConnected()) {
        // A quick match looks for a room straight away; otherwise the player chooses on the
        // selection screen.
        if (isQuickMatch) {
            OnJoinRandomRoomButtonClicked();
        } else {
            if (MainMenuManager* menu = Menu()) menu->showMenu(MenuNames::MULTIPLAYER_SELECTION);
            hideInfoPopup();
        }
    } else {
        ConnectOnline();
    }
    SetLobbyStart();
}

// Every way into an online room plays a versus match in the scene of the rotation, whatever the last
// offline run left in the match flags (a ladder level would take the offline loading road).
void MultiLobbyPanel::PrepareOnlineRun() {
    if (!mEnvList.empty()) levelsToLoad = mEnvList[lastLevelLoadId % mEnvList.size()];
    MatchSetup::For(MatchKind::Versus, MConstants::CurrentLevelNumber).Apply();
}

// A profile signed in to its account connects as well: the account is one on the room server.
void MultiLobbyPanel::ConnectOnline() {
    const PlayerDataSerializeable* p = Profile();
    // Tells OnConnectedToMaster that this connection was asked for; without it that callback stops
    // before the quick match and the selection screen.
    isConnecting = true;
    if (!p || p->playerName.empty()) {
        Debug::Log("Player Name is invalid.");
        return;
    }
    Client().SetNickName(p->playerName);
    if (Client().ConnectUsingSettings()) showInfoPopup("Connecting....");
}

void MultiLobbyPanel::OnJoinRandomRoomButtonClicked() {
    looksForOlderRoom_ = false;
    showInfoPopup("joining  room...");
    expectedCustomRoomProperties = {{GAME_TYPE, int32_t{MultiPlayerGame::Player_Rank}}};
    if (!Client().JoinRandomRoom(expectedCustomRoomProperties, kMaxPlayers)) hideInfoPopup();
}

void MultiLobbyPanel::OnRoomListButtonClicked() {
    PrepareOnlineRun();
    // The list is ready to show only once in the service's lobby. Otherwise the screen opens
    // later, from OnRoomListUpdate.
    if (Client().InLobby()) {
        if (MainMenuManager* menu = Menu()) menu->showMenu(MenuNames::MULTI_PLAYER_ROOMS_LIST);
        return;
    }
    showInfoPopup("Loading....");
    if (!Client().JoinLobby()) {
        // Remembers the wish across the connection; OnConnectedToMaster then joins the lobby and
        // clears the flag.
        isToShowLobby = true;
        ConnectOnline();
    }
}

void MultiLobbyPanel::ShowCreateRoom() {
    PrepareOnlineRun();
    if (Client().IsConnectedAndReady() && !Client().InRoom()) {
        if (MainMenuManager* menu = Menu()) menu->showMenu(MenuNames::MULTI_PLAYER_ROOMS_CREATE);
        return;
    }
    // OnConnectedToMaster opens the create screen when it finds this flag, ahead of the room list
    // and the quick match.
    isToCreateRoom = true;
    ConnectOnline();
}

void MultiLobbyPanel::OnCreateRoomButtonClicked() {
    showInfoPopup("Creating  Room...");
    std::string roomName = CleanRoomName(RoomNameInputField ? RoomNameInputField->text() : "");
    // A name such as ";;" is empty after cleaning and gets a random one, like a field left blank.
    if (roomName.empty()) roomName = RandomRoomName();
    // Makes Update treat the player's own room as a quick match, so the bot fills it too if nobody
    // joins within waitToStartGame.
    isQuickMatch = true;
    SetLobbyStart();
    Client().CreateRoom(roomName, NewRoomOptions());
}

// Also an accepted invitation, which may find the player anywhere short of a match that is loading.
void MultiLobbyPanel::JoinRoomByName(const std::string& RoomName) {
    // The match is already being loaded or played, and leaving its room now would break it off, so
    // the request is dropped.
    if (currentGameState == GameState::INGAME) return;
    if (!Client().IsConnectedAndReady() || Client().OfflineMode()) return JoinAfterConnecting(RoomName);
    if (Client().InRoom()) {
        // Stored before LeaveRoom because OnLeftRoom picks the name up and calls this method
        // again. If the service is not ready by then, the name is stored once more and waits for
        // OnConnectedToMaster.
        invitedRoom = RoomName;  // joined once this room is left
        showInfoPopup("Quiting Room...");
        Client().LeaveRoom();
        return;
    }
    showInfoPopup("joining  room...");
    if (!Client().JoinRoom(RoomName)) hideInfoPopup();
}

// The online road to that one room, with no bot to wait for, since the inviter's room decides that. An
// offline search under way is given up first, with its fee and its scheduled load.
void MultiLobbyPanel::JoinAfterConnecting(const std::string& roomName) {
    // Has to come before invitedRoom is set: leaving the offline room can reach OnLeftRoom, which
    // would use up the name while still offline. It also allows leaving again, which is why
    // SetLeaveEnable(false) follows further down.
    if (Client().OfflineMode()) AbandonOfflineRun(false);
    invitedRoom = roomName;
    // With isQuickMatch down, Update seats no bot in the inviter's room.
    isOffLine = isQuickMatch = false;
    PrepareOnlineRun();
    SetLeaveEnable(false);
    if (MainMenuManager* menu = Menu()) menu->showMenu(MenuNames::MULTIPLAYER_SELECTION);
    ConnectOnline();
}

void MultiLobbyPanel::CreateRoomByName(const std::string& roomName,
                                       const std::vector<std::string>& expectedUsers) {
    // Unlike the create button's route, this one leaves isQuickMatch and the lobby clock as they
    // are.
    showInfoPopup("creating  room...");
    Client().CreateRoom(CleanRoomName(roomName), NewRoomOptions(), expectedUsers);
}

// Every room this lobby makes carries its maker's versus level, which both rivals then play.
RoomOptions MultiLobbyPanel::NewRoomOptions() {
    RoomOptions options;
    options.maxPlayers = kMaxPlayers;
    options.customProperties = RoomLevel::ForNewRoom();
    return options;
}

void MultiLobbyPanel::OnStartGameButtonClicked() {
    // Closed and hidden before the load begins, so nobody can enter while the two players change
    // scene.
    Client().SetRoomOpen(false);
    Client().SetRoomVisible(false);
    MainMenuManager* menu = Menu();
    if (!menu || !menu->isSubMenuVisible || menu->currentSubMenu != SubMenuNames::LOADING) showLoadingMenu();
    LoadMatch(true);
}

void MultiLobbyPanel::loadSinglePlayerLevel() {
    LoadMatch(false);
}

// Every client follows the master client into the match scene; the room learns the match's look first.
void MultiLobbyPanel::LoadMatch(bool tellRoom) {
    // Moves the rotation on for the next run only; this match loads levelsToLoad, chosen earlier.
    // With four scenes, index 3 wraps to 0.
    if (!mEnvList.empty()) lastLevelLoadId = (lastLevelLoadId + 1) % static_cast<int>(mEnvList.size());
    MConstants::MultiPlayerLevel = Random::Range(1, 4);
    MConstants::MultiPlayerSkinId = Random::Range(0, 3);
    // A ladder or bot match has no other client to tell, so the look stays in MConstants alone.
    // Online, OnRoomPropertiesUpdate copies these values on the rival's side.
    if (tellRoom)
        Client().SetRoomProperties({{MultiPlayerGame::PLAYER_LOADING, true},
                                    {MultiPlayerGame::PLAYER_LEVEL, MConstants::MultiPlayerLevel},
                                    {MultiPlayerGame::PLAYER_SKIN, MConstants::MultiPlayerSkinId}});
    Client().LoadLevel(levelsToLoad);
    MConstants::isRaceOver = false;
    if (MainMenuManager* menu = Menu()) menu->DisconnectChat();
}

void MultiLobbyPanel::OnLeaveGameButtonClicked() {
    // An offline room is not left here, since AbandonOfflineRun must also cancel the scheduled
    // steps and clear the flags.
    if (!Client().InRoom() || Client().OfflineMode()) return;
    showInfoPopup("Quiting Room...");
    Client().LeaveRoom();
}

void MultiLobbyPanel::DisconnectGame() {
    Client().Disconnect();
}

void MultiLobbyPanel::showNameMenu() {
    if (MainMenuManager* menu = Menu()) menu->showSubMenu(SubMenuNames::USER_NAME);
}

void MultiLobbyPanel::showNamePanel(bool show) {
    SetActiveIfAlive(setNamePanel, show);
}

void MultiLobbyPanel::showInfoPopup(const std::string& msg) {
    if (multiInfoPanel) multiInfoPanel->ShowMessage(msg);
}

void MultiLobbyPanel::hideInfoPopup() {
    if (multiInfoPanel) multiInfoPanel->HideInfo();
}

void MultiLobbyPanel::SetActivePanel(const std::string& activePanel) {
    // Matches by object name, so a name that belongs to none of the three panels hides them all.
    for (const Ref<GameObject>& panel : {LoginPanel, InsideRoomPanel, Insideinner})
        if (panel) panel->SetActive(panel->name == activePanel);
}

void MultiLobbyPanel::showLobbyMenu() {
    SetTextIfAlive(roomTitle, MultiPlayerGame::isRushMode ? "RUSH" : "VERSUS");
    SetActiveIfAlive(LeaveButton, !isOffLine);
    if (MainMenuManager* menu = Menu()) menu->showMenu(MenuNames::MULTI_PLAYER);
    SetLeaveEnable(false);
    const PlayerDataSerializeable* p = Profile();
    if (playerDataList.empty() || !playerDataList[0] || !p) return;
    SCPlayerListEntry& card = *playerDataList[0];
    const NetPlayer* local = Client().LocalPlayer();
    card.Initialize(local ? local->actorNumber : 0, p->playerName);
    card.SetPlayerAwatar(p->playerAwatarId);
    card.SetCountry(p->countryCode);
}

void MultiLobbyPanel::showLoadingMenu() {
    if (MainMenuManager* menu = Menu()) menu->showSubMenu(SubMenuNames::LOADING);
}

void MultiLobbyPanel::HandleBackButton() {
    SetLeaveEnable(true);
    hideInfoPopup();
    if (MainMenuManager* menu = Menu()) menu->handleBackMenu();
}

// --- the bot takes the empty seat ---

void MultiLobbyPanel::SeatTheBot() {
    currentGameState = GameState::INGAME;
    if (dumyLobbyPlayerList) dumyLobbyPlayerList->setData();
    SetActiveIfAlive(searchigPlayerObject, false);
    SetActiveIfAlive(LeaveButton, false);
    isOffLine = true;
    // No human may join a room whose seat the bot holds; the match seats the bot by the room's word.
    if (Client().InRoom()) {
        Client().SetRoomOpen(false);
        Client().SetRoomVisible(false);
        Client().SetRoomProperties({{MultiPlayerGame::BOT_SEATED, true}});
    }
    if (IsLadderMatch()) return;  // its level load is on its way
    // A rush run has neither fee nor prize of its own; only a versus match is paid for here.
    if (!MultiPlayerGame::isRushMode) {
        if (!TakeEntryFee()) return;
        if (rewardText) {
            rewardText->text = std::to_string(Prize());
            if (Transform* panel = rewardText->transform()->parent()) panel->gameObject()->SetActive(true);
        }
    }
    Invoke("showLoadingMenu", kBotLoadingDelay, [this] { showLoadingMenu(); });
    Invoke("loadSinglePlayerLevel", kBotLoadDelay, [this] { loadSinglePlayerLevel(); });
}

// The fee is taken, and saved, only when the gold covers it; otherwise the player is told and the lobby
// lets go of the room.
bool MultiLobbyPanel::TakeEntryFee() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    const int32_t fee = MConstants::MatchFee;
    // True means the match may go on, not that gold was taken: without a fee or a store it is
    // free.
    if (!store || fee <= 0) return true;
    // Gold equal to the fee is enough: 500 covers a fee of 500, while 499 ends the run.
    if (store->playerData.PlayerGold >= fee) {
        store->AddGold(-fee, "versus entry fee");
        if (MainMenuManager* menu = Menu()) menu->RefreshData();
        return true;
    }
    Debug::Log("Not enough gold for the entry fee of " + std::to_string(fee));
    // Steps the menu back before the message opens; the other way round, the step back would act
    // on the message itself.
    AbandonOfflineRun(true);
    if (MainMenuManager* menu = Menu()) menu->showSubMenu(SubMenuNames::NOT_ENOUGH_GOLD);
    return false;
}

void MultiLobbyPanel::OnBackButtonClicked() {
    if (currentGameState == GameState::INGAME) return;
    // The menu steps back later here, when OnLeftRoom confirms the exit; the offline branch below
    // steps back at once.
    if (Client().InRoom() && !Client().OfflineMode()) return OnLeaveGameButtonClicked();
    AbandonOfflineRun(true);
}

// Lets go of the offline room and the service, with nothing scheduled left behind. The room is left
// while still offline, so that neither callback steps back or starts over on its own; leaving can still
// deliver a join the offline room had queued, whose steps are cancelled after it.
void MultiLobbyPanel::AbandonOfflineRun(bool stepBack) {
    SetActiveIfAlive(searchigPlayerObject, false);
    if (Client().InRoom()) Client().LeaveRoom();
    isOffLine = isConnecting = false;
    // Takes the run out of LOBBY, so Update neither seats the bot nor abandons the run again.
    currentGameState = GameState::WAITING;
    if (Client().IsConnected()) Client().Disconnect();
    CancelInvoke();
    SetLeaveEnable(true);
    if (stepBack) HandleBackButton();
}

// --- service callbacks ---

void MultiLobbyPanel::OnConnectedToMaster() {
    MultiPlayerGame::setAIData();
    // Pending wishes are served in a fixed order: invitation, create screen, room list, then quick
    // match. Each is cleared as it is taken, so a later connection does not repeat it.
    if (!invitedRoom.empty()) {
        isConnecting = false;
        // The exchange empties invitedRoom before the call, because JoinRoomByName may need to
        // store the name there again.
        return JoinRoomByName(std::exchange(invitedRoom, {}));
    }
    MainMenuManager* menu = Menu();
    if (isToCreateRoom) {
        isToCreateRoom = isConnecting = false;
        if (menu) menu->showMenu(MenuNames::MULTI_PLAYER_ROOMS_CREATE);
        hideInfoPopup();
        return;
    }
    if (isToShowLobby) {
        isToShowLobby = isConnecting = false;
        if (!Client().InLobby()) Client().JoinLobby();
        return;
    }
    // A connection that no step is waiting for leaves the screen as it is.
    if (!isConnecting) return;
    if (isQuickMatch) {
        isConnecting = false;
        OnJoinRandomRoomButtonClicked();
        return;
    }
    if (isOffLine) return;
    isConnecting = false;
    if (menu && menu->currentMenuName != MenuNames::MULTIPLAYER_SELECTION)
        menu->showMenu(MenuNames::MULTIPLAYER_SELECTION);
    hideInfoPopup();
}

// An offline match keeps the scene its route chose (an environment, say) through the way back in.
void MultiLobbyPanel::OnDisconnected(DisconnectCause) {
    // An online player who loses the connection gets no automatic restart; only an offline run was
    // waiting for this callback.
    if (!isOffLine) return;
    Client().SetOfflineMode(true);
    // OnLoginButtonClicked overwrites levelsToLoad with the scene of the rotation, so the chosen
    // one is kept aside and put back.
    const std::string chosen = levelsToLoad;
    OnLoginButtonClicked();
    if (!chosen.empty()) levelsToLoad = chosen;
}

void MultiLobbyPanel::OnRoomListUpdate(const std::vector<RoomInfo>& roomList) {
    hideInfoPopup();
    MainMenuManager* menu = Menu();
    if (menu && menu->currentMenuName != MenuNames::MULTI_PLAYER_ROOMS_LIST)
        menu->showMenu(MenuNames::MULTI_PLAYER_ROOMS_LIST);
    // The rows go before the cache changes and are then rebuilt from the whole cache, so no room
    // is listed twice.
    ClearRoomListView();
    UpdateCachedRoomList(roomList);
    UpdateRoomListView();
}

void MultiLobbyPanel::OnLeftLobby() {
    // Updates are merged into this cache, so rooms kept from an earlier visit would linger in the
    // next list.
    cachedRoomList.clear();
    ClearRoomListView();
}

void MultiLobbyPanel::OnCreateRoomFailed(int, const std::string&) {
    if (multiInfoPanel) multiInfoPanel->ShowErrorMessage("Failed To Create Room");
}

void MultiLobbyPanel::OnJoinRoomFailed(int, const std::string&) {
    if (multiInfoPanel) multiInfoPanel->ShowErrorMessage("Failed To Join Room");
    Client().LeaveLobby();
    // Calls the menu directly, since HandleBackButton would also hide the error that was just
    // shown.
    if (MainMenuManager* menu = Menu()) menu->handleBackMenu();
}

void MultiLobbyPanel::OnJoinRandomFailed(int, const std::string&) {
    if (Client().InRoom()) return;  // the room waited in has no older one to give way to yet
    looksForOlderRoom_ = !Client().OfflineMode();
    lastLook_ = Time::time;
    RoomOptions options = NewRoomOptions();
    options.customProperties[GAME_TYPE] = int32_t{MultiPlayerGame::Player_Rank};
    options.lobbyProperties = {GAME_TYPE};
    Client().CreateRoom(RandomRoomName(), options);
}

void MultiLobbyPanel::OnJoinedRoom() {
    if (BotHoldsTheSeat()) return LeaveRoomTakenByBot();
    ForgetCards();  // a quick match that moved to an older room fills them afresh
    if (!IsLadderMatch()) showLobbyMenu();
    for (const NetPlayer* player : Client().PlayerList())
        ShowPlayer(*player);
    Client().SetLocalPlayerProperties({{MultiPlayerGame::PLAYER_LOADED_LEVEL, false}});
    hideInfoPopup();
    if (!IsLadderMatch()) return;
    Invoke("showLoadingMenu", kBotCardDelay, [this] {
        showLoadingMenu();
        if (dumyLobbyPlayerList) dumyLobbyPlayerList->setData();
    });
    Invoke("loadSinglePlayerLevel", kLadderLoadDelay, [this] { loadSinglePlayerLevel(); });
}

void MultiLobbyPanel::ForgetCards() {
    for (auto& [actor, card] : playerListEntries)
        if (card) card->gameObject()->SetActive(false);
    playerListEntries.clear();
}

void MultiLobbyPanel::OnLeftRoom() {
    ForgetCards();
    looksForOlderRoom_ = false;
    currentGameState = GameState::WAITING;
    if (!invitedRoom.empty()) return JoinRoomByName(std::exchange(invitedRoom, {}));
    if (std::exchange(searchAgain_, false)) return OnJoinRandomRoomButtonClicked();
    if (!isOffLine) HandleBackButton();
}

void MultiLobbyPanel::OnPlayerEnteredRoom(const NetPlayer& newPlayer) {
    // A latecomer who got in before the room closed leaves again.
    if (isOffLine && currentGameState == GameState::INGAME) return;
    ShowPlayer(newPlayer);
    UpdateLeaveButton();
}

void MultiLobbyPanel::OnPlayerLeftRoom(const NetPlayer& otherPlayer) {
    // The clock is not reset when a rival leaves during the countdown: both ready at 40 and a
    // departure at 42 bring a quick match's bot at 55, not 57.
    auto it = playerListEntries.find(otherPlayer.actorNumber);
    if (it != playerListEntries.end()) {
        if (it->second) it->second->gameObject()->SetActive(false);
        playerListEntries.erase(it);
    }
    if (PlayerCount() <= 1 && !Client().OfflineMode()) SetActiveIfAlive(LeaveButton, true);
    // A rival gone in the seconds before the start gives the seat back: the room waits again, and the bot
    // comes in its time, instead of a start that can never come.
    if (currentGameState == GameState::READY_TO_GO && PlayerCount() < 2) currentGameState = GameState::LOBBY;
}

void MultiLobbyPanel::OnMasterClientSwitched(const NetPlayer&) {
    // The start button matters only to the master client, so a client that takes over that role
    // must work out its state anew.
    if (Client().IsMasterClient() && StartGameButton)
        StartGameButton->gameObject()->SetActive(CheckPlayersReady());
}

void MultiLobbyPanel::OnPlayerPropertiesUpdate(const NetPlayer& targetPlayer,
                                               const PropertyTable& changedProps) {
    auto it = playerListEntries.find(targetPlayer.actorNumber);
    if (it != playerListEntries.end() && it->second) ApplyPlayerProperties(*it->second, changedProps);
    UpdateLeaveButton();
    // A lone player who is ready would pass CheckPlayersReady, so the second seat has to be filled
    // as well.
    if (Client().IsMasterClient() && PlayerCount() > 1 && CheckPlayersReady()) {
        StartTime = Time::time;
        currentGameState = GameState::READY_TO_GO;
    }
}

bool MultiLobbyPanel::BotHoldsTheSeat() const {
    const NetRoom* room = Client().CurrentRoom();
    return room && !Client().OfflineMode() &&
           TryGet<bool>(room->customProperties, MultiPlayerGame::BOT_SEATED).value_or(false);
}

// Got into a room just as its bot took the seat: out again, and a quick match searches afresh.
void MultiLobbyPanel::LeaveRoomTakenByBot() {
    if (Client().IsMasterClient() || !BotHoldsTheSeat()) return;
    Debug::Log("The room's seat went to a bot; looking again");
    searchAgain_ = isQuickMatch;
    Client().LeaveRoom();
}

void MultiLobbyPanel::OnRoomPropertiesUpdate(const PropertyTable& propertiesThatChanged) {
    if (propertiesThatChanged.count(MultiPlayerGame::BOT_SEATED)) LeaveRoomTakenByBot();
    if (TryGet<bool>(propertiesThatChanged, MultiPlayerGame::PLAYER_LOADING).value_or(false))
        showLoadingMenu();
    if (auto skin = TryGet<int32_t>(propertiesThatChanged, MultiPlayerGame::PLAYER_SKIN))
        MConstants::MultiPlayerSkinId = *skin;
    if (auto level = TryGet<int32_t>(propertiesThatChanged, MultiPlayerGame::PLAYER_LEVEL))
        MConstants::MultiPlayerLevel = *level;
}

// --- cards ---

SCPlayerListEntry* MultiLobbyPanel::CardFor(const NetPlayer& player) {
    // The local player takes card 0 and the rival card 1, whatever their actor numbers; with
    // kMaxPlayers at 2 no third card is needed.
    const size_t slot = player.isLocal ? 0 : 1;
    return slot < playerDataList.size() ? playerDataList[slot].get() : nullptr;
}

void MultiLobbyPanel::ShowPlayer(const NetPlayer& player) {
    SCPlayerListEntry* card = CardFor(player);
    if (!card) return;
    card->Initialize(player.actorNumber, player.nickName);
    card->gameObject()->SetActive(true);
    ApplyPlayerProperties(*card, player.customProperties);
    playerListEntries[player.actorNumber] = card;
}

void MultiLobbyPanel::ApplyPlayerProperties(SCPlayerListEntry& card, const PropertyTable& props) {
    // Works for a full property table and for a partial change alike, since absent keys leave the
    // card as it was.
    if (auto ready = TryGet<bool>(props, MultiPlayerGame::PLAYER_READY)) card.SetPlayerReady(*ready);
    if (auto country = TryGet<std::string>(props, MultiPlayerGame::PLAYER_COUNTRY)) card.SetCountry(*country);
    if (auto avatar = TryGet<int32_t>(props, MultiPlayerGame::PLAYER_AWATAR)) card.SetPlayerAwatar(*avatar);
}

bool MultiLobbyPanel::CheckPlayersReady() const {
    if (!Client().IsMasterClient()) return false;
    for (const NetPlayer* player : Client().PlayerList())
        if (!TryGet<bool>(player->customProperties, MultiPlayerGame::PLAYER_READY).value_or(false))
            return false;
    return true;
}

void MultiLobbyPanel::UpdateLeaveButton() {
    // The player may leave only while alone in an online room; once a rival is seated the button
    // goes away.
    SetActiveIfAlive(LeaveButton, PlayerCount() <= 1 && !isOffLine);
}

// --- room list ---

void MultiLobbyPanel::ClearRoomListView() {
    for (auto& [name, row] : roomListEntries)
        if (row) Destroy(row.get());
    roomListEntries.clear();
}

void MultiLobbyPanel::UpdateCachedRoomList(const std::vector<RoomInfo>& roomList) {
    // The list is treated as changes, not as the full set: with A and B cached, an update that
    // removes B and adds C leaves A and C. A room that closes or hides is dropped as well.
    for (const RoomInfo& info : roomList) {
        if (info.open && info.visible && !info.removed)
            cachedRoomList[info.name] = info;
        else
            cachedRoomList.erase(info.name);
    }
}

void MultiLobbyPanel::UpdateRoomListView() {
    for (const auto& [name, info] : cachedRoomList) {
        // Without a template or a container no rows are made, but the empty-list notice below is
        // still brought up to date.
        if (!RoomListEntryPrefab || !RoomListContent) break;
        GameObject* row = GameObject::Instantiate(RoomListEntryPrefab.get(), RoomListContent->transform());
        row->SetActive(true);
        if (auto* entry = row->GetComponent<SCRoomListEntry>()) {
            entry->lobby = this;
            entry->Initialize(name, info.playerCount, info.maxPlayers);
        }
        // Kept by room name so that ClearRoomListView can destroy the row before the next rebuild.
        roomListEntries[name] = row;
    }
    SetActiveIfAlive(roomListInfo, cachedRoomList.empty());
}

}  // namespace stel
