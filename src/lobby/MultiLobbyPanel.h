#pragma once
// The lobby: gets the player into a room, online or in the offline mode every single-player and bot
// match uses, fills the two player cards, waits for a rival (a bot takes the empty seat after 15 s),
// takes the entry fee and makes every client load the match scene.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frontend/MenuLobby.h"
#include "lobby/GameState.h"
#include "match/MatchSetup.h"
#include "services/net/INetworkCallbacks.h"
#include "services/net/NetMessages.h"

namespace stel {

class Button;
class DumyLobbyPlayerList;
class InputField;
class MainMenuManager;
class Material;
class MultiInfoPanel;
class NetworkClient;
class SCPlayerListEntry;
class Text;

class MultiLobbyPanel : public MenuLobby, public INetworkCallbacks {
public:
    static constexpr int kMaxPlayers = 2;
    static constexpr float kBotCardDelay = 2.0f;  // ladder: from the room to the loading screen
    static constexpr float kLadderLoadDelay = 5.0f;
    static constexpr float kBotLoadingDelay = 2.0f;  // bot match: from the bot's card to the loading screen
    static constexpr float kBotLoadDelay = 3.0f;
    static constexpr float kAllReadyDelay = 3.0f;
    // How often a quick match's room, still waiting alone, looks for an older waiting room to move into.
    static constexpr float kLookAgainSeconds = 2.0f;
    static constexpr const char* GAME_TYPE = "gameType";
    // Rotation index into mEnvList for the run of the program.
    static inline int lastLevelLoadId = 3;
    // A match asked for before the menu scene was loaded (the command line); started when the lobby starts.
    static inline std::optional<MatchSetup> requestedMatch;
    // That match is a quick match against a human through the room server.
    static inline bool requestedOnline = false;
    // The scene that match is played in; empty for the plain match scene.
    static inline std::string requestedScene;

    Ref<GameObject> LoginPanel, InsideRoomPanel, Insideinner;
    Ref<GameObject> RoomListContent;
    Ref<GameObject> RoomListEntryPrefab;  // template of a room row
    Ref<Button> StartGameButton;
    Ref<GameObject> LeaveButton;
    std::map<std::string, Ref<GameObject>> roomListEntries;
    std::map<int, Ref<SCPlayerListEntry>> playerListEntries;
    std::map<std::string, RoomInfo> cachedRoomList;
    PropertyTable expectedCustomRoomProperties;
    Ref<MultiInfoPanel> multiInfoPanel;
    bool isConnecting = false;
    float waitToStartGame = 15.0f;
    float StartTime = 0.0f;
    GameState currentGameState = GameState::WAITING;
    std::vector<std::string> mEnvList;
    Ref<DumyLobbyPlayerList> dumyLobbyPlayerList;
    Ref<GameObject> setNamePanel;
    bool isOffLine = false;
    Ref<GameObject> roomListInfo;
    bool isToShowLobby = false;
    bool isToCreateRoom = false;
    std::shared_ptr<Material> mCountryFlag;
    Ref<InputField> RoomNameInputField, MaxPlayersInputField;
    std::vector<Ref<SCPlayerListEntry>> playerDataList;
    Ref<GameObject> searchigPlayerObject;
    Ref<Text> rewardText;
    Ref<Text> roomTitle;  // names the kind of match the room is for

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    // --- entry points ---
    void OnOffLineButtonClicked() override;
    void OnLoginButtonClicked() override;
    void OnJoinRandomRoomButtonClicked();
    void OnRoomListButtonClicked() override;
    void ShowCreateRoom() override;
    void OnCreateRoomButtonClicked();
    // Connects first when the lobby is not online yet (an accepted invitation).
    void JoinRoomByName(const std::string& RoomName);
    void CreateRoomByName(const std::string& roomName, const std::vector<std::string>& expectedUsers);
    void OnStartGameButtonClicked();
    void OnLeaveGameButtonClicked();
    void DisconnectGame();
    void showNameMenu() override;
    void showNamePanel(bool show);
    void showInfoPopup(const std::string& msg);
    void hideInfoPopup();
    void SetActivePanel(const std::string& activePanel);
    void showLobbyMenu();
    void showLoadingMenu();
    void loadSinglePlayerLevel();
    void HandleBackButton();
    // The room screen's back button: leaves an online room, or gives up the offline search before a rival
    // is seated; once the match is loading it does nothing.
    void OnBackButtonClicked();

    // --- service callbacks ---
    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnRoomListUpdate(const std::vector<RoomInfo>& roomList) override;
    void OnLeftLobby() override;
    void OnCreateRoomFailed(int returnCode, const std::string& message) override;
    void OnJoinRoomFailed(int returnCode, const std::string& message) override;
    void OnJoinRandomFailed(int returnCode, const std::string& message) override;
    void OnJoinedRoom() override;
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const NetPlayer& newPlayer) override;
    void OnPlayerLeftRoom(const NetPlayer& otherPlayer) override;
    void OnMasterClientSwitched(const NetPlayer& newMasterClient) override;
    void OnPlayerPropertiesUpdate(const NetPlayer& targetPlayer, const PropertyTable& changedProps) override;
    void OnRoomPropertiesUpdate(const PropertyTable& propertiesThatChanged) override;

    // The prize of the level played: twice its entry fee.
    static int32_t Prize();
    // A room name for a quick match or an unnamed room: "Room " and four digits.
    static std::string RandomRoomName();
    static constexpr size_t kRoomNameLimit = 24;  // bytes, as typed or carried by an invitation
    // The name a room is created by: without ";" (the invitation's separator) or control characters,
    // cut to kRoomNameLimit bytes at a whole character.
    static std::string CleanRoomName(const std::string& typed);

private:
    static NetworkClient& Client();
    static MainMenuManager* Menu();
    bool IsLadderMatch() const;
    static RoomOptions NewRoomOptions();
    void StartRequestedMatch(const MatchSetup& setup);
    void SetLobbyStart();
    void LoadMatch(bool tellRoom);
    void PrepareOnlineRun();
    void ConnectOnline();
    void JoinAfterConnecting(const std::string& roomName);
    SCPlayerListEntry* CardFor(const NetPlayer& player);
    void ShowPlayer(const NetPlayer& player);
    void ApplyPlayerProperties(SCPlayerListEntry& card, const PropertyTable& props);
    bool CheckPlayersReady() const;
    void UpdateLeaveButton();
    void SeatTheBot();
    bool TakeEntryFee();
    void AbandonOfflineRun(bool stepBack);
    void ClearRoomListView();
    void UpdateCachedRoomList(const std::vector<RoomInfo>& roomList);
    void UpdateRoomListView();
    void SetLeaveEnable(bool enable);

    bool BotHoldsTheSeat() const;
    void LeaveRoomTakenByBot();
    void LookForOlderRoomWhileAlone();
    void ForgetCards();

    std::string invitedRoom;  // joined once the connection is up
    bool searchAgain_ = false;  // the room was left to a bot: a quick match looks again
    bool looksForOlderRoom_ = false;  // this quick match made its own room and keeps looking beyond it
    float lastLook_ = 0.0f;
};

}  // namespace stel
