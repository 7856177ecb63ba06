// The lobby in the menu scene on its offline road: the search, the bot's seat, the entry fee and prize,
// the loading screen and the match, on simulated time.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"
#include "lobby/MultiInfoPanel.h"
#include "lobby/MultiLobbyPanel.h"
#include "lobby/SCPlayerListEntry.h"
#include "lobby/SCRoomListEntry.h"
#include "match/MConstants.h"
#include "match/MatchSetup.h"
#include "match/MultiPlayerGame.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataController.h"
#include "profile/PlayerDataSerializer.h"
#include "scenes/GameScenes.h"
#include "services/net/NetworkClient.h"
#include "tests/support/Harness.h"
#include "util/GameNames.h"

namespace stel {
namespace {

// Drives the real menu scene on the harness clock, so waits of many seconds take no real time. The
// match settings, the network client and the scene rotation are process-wide and are reset around
// each test. The lobby pointer belongs to the scene loaded in SetUp: a test that loads the menu
// again must look it up anew before using it.
class LobbyRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        NetworkClient::Instance().Reset();
        MConstants::isShowName = false;  // a returning player: no name panel on entry
        // The rotation index is static and moves on whenever a match starts, so without this a
        // test would depend on the ones run before it.
        MultiLobbyPanel::lastLevelLoadId = 3;
        GameScenes::RegisterAll();
        SceneManager::LoadScene(SceneNames::Menu);
        game.Frame();  // the scene is built
        game.Frame();  // and started
        ASSERT_TRUE(MainMenuManager::Instance);
        lobby = static_cast<MultiLobbyPanel*>(Menu().multiLobbyPanel.get());
        ASSERT_NE(lobby, nullptr);
    }
    void TearDown() override {
        NetworkClient::Instance().Reset();
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        // Must follow ResetToStartValues, as in SetUp, so that the value set by hand is the one
        // that stays.
        MConstants::isShowName = true;
        MultiLobbyPanel::lastLevelLoadId = 3;
    }

    static MainMenuManager& Menu() { return *MainMenuManager::Instance; }
    static PlayerDataSerializeable& Profile() { return PlayerDataController::Instance->playerData; }
    static bool Shown(SubMenuNames s) {
        // The menu's flag, its current entry and the object's own state must agree before a sub
        // menu counts as shown.
        return Menu().isSubMenuVisible && Menu().currentSubMenu == s &&
               Menu().subMenusList[Index(s)]->activeSelf();
    }
    static bool InMatch() { return SceneManager::GetActiveScene()->name() == SceneNames::Match; }
    // Reads the gold back from the save file, not from the profile in memory, so a change that was
    // never written is noticed. A file that cannot be read or decoded gives -1, which matches none
    // of the amounts expected here.
    static int SavedGold() {
        auto bytes = AtomicFile::Read(PlayerDataController::Instance->SavePath());
        if (!bytes) return -1;
        auto read = PlayerDataSerializer::Deserialize(std::vector<uint8_t>(bytes->begin(), bytes->end()));
        return read.record ? read.record->PlayerGold : -1;
    }
    // Entry 0 is the local player's card and entry 1 the rival's, whether that rival is a bot or a
    // person.
    SCPlayerListEntry& Card(int i) { return *lobby->playerDataList[i]; }

    // The menu's level choice: the match flags and fee, then the offline play route.
    void Choose(MatchKind kind, int level) {
        // The match flags must be set before SelectMode, which acts on them. Only a versus match
        // gets its fee here, 200 for level 7 for example; for the other kinds MConstants::MatchFee
        // keeps whatever the test put there.
        MatchSetup::For(kind, level).Apply();
        if (kind == MatchKind::Versus) MConstants::MatchFee = MConstants::GetMTEntryFee(level);
        Menu().SelectMode(2);
    }

    testing::Harness game;
    MultiLobbyPanel* lobby = nullptr;
};

// Follows one match along its timeline: the bot is seated 15 s after the start, the loading screen
// comes 2 s later at 17 s, and the match another second later at 18 s. With 1000 gold and a fee of
// 200, the player is left with 800 and plays for 400. The checks sit just before and just after
// each of these moments.
TEST_F(LobbyRoadTest, ABotMatchSearchesFifteenSecondsThenSeatsTheBotTakesTheFeeAndLoads) {
    Profile().PlayerGold = 1000;
    Profile().playerName = "Tester";
    NetworkClient::Instance().SetNickName("Tester");  // as the name panel leaves it
    Choose(MatchKind::Versus, 7);
    EXPECT_EQ(Menu().currentMenuName, MenuNames::MULTI_PLAYER);
    EXPECT_EQ(lobby->currentGameState, GameState::LOBBY);
    EXPECT_TRUE(lobby->searchigPlayerObject->activeSelf());
    EXPECT_TRUE(Card(0).gameObject()->activeSelf());
    EXPECT_EQ(Card(0).PlayerNameText->text, "Tester");
    EXPECT_FALSE(Card(1).gameObject()->activeSelf());
    EXPECT_FALSE(Menu().isLeaveEnable);
    game.RunFor(14.9f);
    EXPECT_FALSE(Card(1).gameObject()->activeSelf()) << "still searching";
    EXPECT_EQ(Profile().PlayerGold, 1000);
    EXPECT_EQ(Card(0).feeText->text, "200") << "the card shows the fee";

    game.RunFor(0.2f);
    EXPECT_EQ(lobby->currentGameState, GameState::INGAME);
    EXPECT_FALSE(lobby->searchigPlayerObject->activeSelf());
    ASSERT_TRUE(Card(1).gameObject()->activeSelf());
    EXPECT_TRUE(Card(1).isDummy);
    EXPECT_EQ(Card(1).ownerId, 2505);
    // The name and the flag are compared with the first bot on the list, so the test holds for
    // whichever bot stands there.
    const AIPlayerData& bot = MultiPlayerGame::TempNamesList.at(0);
    EXPECT_EQ(Card(1).PlayerNameText->text, bot.aiName);
    EXPECT_EQ(Card(1).PlayerReadyButton->text, "Ready!");
    EXPECT_EQ(Card(1).feeText->text, "200");
    EXPECT_TRUE(Card(1).feeText->gameObject()->activeInHierarchy());
    // The header, the profile and the save file are checked separately: the fee has to reach each
    // of the three, and one being right does not prove the others.
    EXPECT_EQ(Menu().PlayerGoldText->text, "800") << "the header shows the gold left";
    EXPECT_EQ(lobby->mCountryFlag->mainTexture, CountriesFlags::LoadFlag(bot.aiCountry));
    EXPECT_EQ(lobby->rewardText->text, "400") << "twice the fee of level 7";
    EXPECT_TRUE(lobby->rewardText->transform()->parent()->gameObject()->activeSelf());
    EXPECT_EQ(Profile().PlayerGold, 800);
    EXPECT_EQ(SavedGold(), 800) << "the deduction is saved";
    // The room pointer is checked first because the next line reads through it.
    ASSERT_NE(NetworkClient::Instance().CurrentRoom(), nullptr);
    EXPECT_FALSE(NetworkClient::Instance().CurrentRoom()->isOpen) << "the bot's seat is closed to humans";

    // This reaches 16.9 s, just short of the loading screen at 17 s; the 0.3 s that follow go past
    // it to 17.2 s.
    game.RunFor(1.8f);
    EXPECT_FALSE(Shown(SubMenuNames::LOADING));
    game.RunFor(0.3f);
    EXPECT_TRUE(Shown(SubMenuNames::LOADING));
    EXPECT_FALSE(InMatch());
    // The match is due at 18 s and the limit reaches 18.4 s. The gold is looked at again
    // afterwards because a second deduction on the way into the match would leave 600.
    ASSERT_TRUE(game.RunUntil(InMatch, 1.2f)) << "3 s after the bot took the seat";
    EXPECT_EQ(Profile().PlayerGold, 800) << "the fee is taken once";
}

TEST_F(LobbyRoadTest, ALadderLevelLoadsFiveSecondsAfterItsRoomWithNoFee) {
    // The gold is less than the fee set below, so if the ladder took the versus road it would
    // either lose gold or be refused.
    Profile().PlayerGold = 50;
    MConstants::MatchFee = 100;
    Choose(MatchKind::Ladder, 3);
    EXPECT_TRUE(Shown(SubMenuNames::LOADING)) << "a ladder match goes straight to the loading screen";
    EXPECT_NE(Menu().currentMenuName, MenuNames::MULTI_PLAYER) << "no room screen for a ladder";
    ASSERT_TRUE(NetworkClient::Instance().InRoom());
    // The loading screen is already up, so it is closed by hand here; otherwise its second
    // appearance could not be told from the first.
    Menu().CloseSubMenu();
    // The steps add up to 1.9 s, 2.1 s and 4.9 s, with the last wait ending at 5.1 s: one check on
    // each side of the 2 s and the 5 s mark.
    game.RunFor(1.9f);
    EXPECT_FALSE(Shown(SubMenuNames::LOADING));
    game.RunFor(0.2f);
    EXPECT_TRUE(Shown(SubMenuNames::LOADING)) << "shown again 2 s after the room was joined";
    game.RunFor(2.8f);
    EXPECT_FALSE(InMatch());
    ASSERT_TRUE(game.RunUntil(InMatch, 0.2f));
    EXPECT_EQ(MConstants::CurrentLevelNumber, 3);
    EXPECT_EQ(Profile().PlayerGold, 50);
}

TEST_F(LobbyRoadTest, AFeeTheGoldDoesNotCoverIsRefusedAndTheRunGivenUp) {
    // One fee short: level 7 costs 200, and the gold must stay at 150 instead of going negative.
    Profile().PlayerGold = 150;
    // Both screens are opened first so that there is a history to step back through; giving up the
    // run then lands on the level selection.
    Menu().showMenu(MenuNames::MODE_SELCT_MENU);
    Menu().showMenu(MenuNames::MT_LEVEL_SELECTION);
    Choose(MatchKind::Versus, 7);
    game.RunFor(15.1f);
    EXPECT_TRUE(Shown(SubMenuNames::NOT_ENOUGH_GOLD));
    EXPECT_EQ(Profile().PlayerGold, 150);
    EXPECT_EQ(Menu().currentMenuName, MenuNames::MT_LEVEL_SELECTION) << "back where the level was chosen";
    EXPECT_TRUE(Menu().isLeaveEnable);
    EXPECT_EQ(lobby->currentGameState, GameState::WAITING);
    EXPECT_FALSE(NetworkClient::Instance().InRoom());
    // A started run would have loaded its match 3 s after the seat was taken, so 10 more seconds
    // show that nothing was left pending.
    game.RunFor(10.0f);
    EXPECT_FALSE(InMatch());
    EXPECT_EQ(Profile().PlayerGold, 150);
}

// The room screen's BACK and the back key both give the search up, one step back, with no bot, fee or
// match coming later.
TEST_F(LobbyRoadTest, BackFromTheRoomGivesUpTheSearch) {
    for (const bool byKey : {false, true}) {
        Profile().PlayerGold = 1000;
        // The second pass runs in the same scene, so the history of the first is dropped to give
        // both ways back the same starting point.
        Menu().menusStack.clear();
        Menu().showMenu(MenuNames::MODE_SELCT_MENU);
        Menu().showMenu(MenuNames::MT_LEVEL_SELECTION);
        Choose(MatchKind::Versus, 2);
        // Well inside the 15 s search, so no bot is seated and no fee has been taken yet.
        game.RunFor(5.0f);
        if (byKey)
            Menu().handleBackMenu();
        else
            lobby->OnBackButtonClicked();
        game.Frame();
        EXPECT_EQ(Menu().currentMenuName, MenuNames::MT_LEVEL_SELECTION) << byKey;
        EXPECT_EQ(lobby->currentGameState, GameState::WAITING) << byKey;
        EXPECT_TRUE(Menu().isLeaveEnable) << byKey;
        // Together with the first 5 s this goes past 18 s, when the match would have loaded, so a
        // timer that outlived the step back would show up as a bot, a fee or a match.
        game.RunFor(20.0f);
        EXPECT_FALSE(InMatch()) << byKey;
        EXPECT_FALSE(Card(1).gameObject()->activeSelf()) << "no bot was seated";
        EXPECT_EQ(Profile().PlayerGold, 1000) << byKey;
        EXPECT_FALSE(NetworkClient::Instance().InRoom()) << byKey;
    }
}

TEST_F(LobbyRoadTest, RushSeatsTheBotWithNoFee) {
    // The gold would cover the fee of 100, so an unchanged 500 means that rush charges nothing,
    // not that the player could not pay.
    Profile().PlayerGold = 500;
    MConstants::MatchFee = 100;
    MatchSetup::For(MatchKind::Rush, 1).Apply();
    Menu().SelectMode(4);
    game.RunFor(15.1f);
    EXPECT_TRUE(Card(1).isDummy);
    // The match is due 3 s after the bot is seated at 15 s, and this wait lasts until 18.6 s.
    ASSERT_TRUE(game.RunUntil(InMatch, 3.5f));
    EXPECT_EQ(Profile().PlayerGold, 500);
}

// The match scenes taken in turn: the first lobby run takes entry 3, each start moves on, and a list
// shorter than 4 wraps instead of reading past its end. (Scene names match in any letter case, so
// these all name the menu scene and the loads stay cheap.)
TEST_F(LobbyRoadTest, TheSceneRotationStartsAtEntryThreeAndWraps) {
    // Each row gives the scene list, the entry the first run takes and the index left for the
    // next. Five scenes: entry 3 is taken and 4 comes next. Two scenes: 3 % 2 is 1, so the second
    // is taken and the index wraps to 0. One scene: 3 % 1 is 0, and it stays at 0.
    const struct {
        std::vector<std::string> list;
        const char* first;
        int next;
    } cases[] = {{{"uiscene", "UISCENE", "UIscene", "UISCENe", "uiSCENE"}, "UISCENe", 4},
                 {{"uiscene", "UISCENE"}, "UISCENE", 0},
                 {{"uiscene"}, "uiscene", 0}};
    for (const auto& c : cases) {
        MultiLobbyPanel::lastLevelLoadId = 3;
        // Set again on each pass because the previous one ended with a new lobby, which does not
        // have this list.
        lobby->mEnvList = c.list;
        lobby->isOffLine = true;
        lobby->OnLoginButtonClicked();
        EXPECT_EQ(lobby->levelsToLoad, c.first) << c.list.size();
        // Choosing the scene does not move the rotation; starting the match does. The index is
        // static, so it can still be read while the scene is being replaced.
        lobby->loadSinglePlayerLevel();
        EXPECT_EQ(MultiLobbyPanel::lastLevelLoadId, c.next) << c.list.size();
        game.Frame();  // the menu scene comes back with a new lobby
        lobby = static_cast<MultiLobbyPanel*>(Menu().multiLobbyPanel.get());
        ASSERT_NE(lobby, nullptr);
    }
}

TEST_F(LobbyRoadTest, TheCommandLinesMatchTakesTheSameRoad) {
    // Leaves the menu first, so that loading it again starts it afresh with the request already
    // waiting.
    SceneManager::LoadScene(SceneNames::Splash);
    game.Frame();
    // Must be set before the menu loads, since the menu takes the request up as it starts and
    // clears it, so that a later return to the menu does not start the match again.
    MultiLobbyPanel::requestedMatch = MatchSetup::For(MatchKind::Versus, 6);
    SceneManager::LoadScene(SceneNames::Menu);
    game.Frame();
    game.Frame();
    EXPECT_FALSE(MultiLobbyPanel::requestedMatch) << "read once";
    EXPECT_EQ(MConstants::MatchFee, 200);
    // The lobby pointer from SetUp belongs to the scene that was left, so the checks go through
    // Menu(), which finds the current one.
    EXPECT_EQ(Menu().currentMenuName, MenuNames::MULTI_PLAYER);
    EXPECT_EQ(Profile().CurrentMode, 2);
    // The limit of 20 s leaves room for the 15 s search and the 3 s until the match loads.
    ASSERT_TRUE(game.RunUntil(InMatch, 20.0f));
}

TEST_F(LobbyRoadTest, EveryWayIntoAnOnlineRoomPlaysAVersusMatchWhateverTheLastRunWas) {
    // A table of member function pointers, so that the three entries run through the same checks.
    // With three previous match kinds each, that makes nine combinations.
    const struct {
        const char* way;
        void (MultiLobbyPanel::*enter)();
    } ways[] = {{"quick match", &MultiLobbyPanel::OnLoginButtonClicked},
                {"room list", &MultiLobbyPanel::OnRoomListButtonClicked},
                {"room creation", &MultiLobbyPanel::ShowCreateRoom}};
    for (const auto& w : ways)
        for (MatchKind last : {MatchKind::Ladder, MatchKind::Bottle, MatchKind::Rush}) {
            SCOPED_TRACE(std::string(w.way) + " after " + MatchSetup::NameOf(last));
            // Leaves the settings of a finished run behind. The kind must then turn to versus
            // while the level number, 4, is kept.
            MatchSetup::For(last, 4).Apply();
            (lobby->*w.enter)();
            EXPECT_EQ(MatchSetup::Current().kind, MatchKind::Versus);
            EXPECT_EQ(MConstants::CurrentLevelNumber, 4);
            // No match is started in this loop, so the rotation index stays at 3 and the same
            // entry is expected in each combination.
            EXPECT_EQ(lobby->levelsToLoad, lobby->mEnvList[3 % lobby->mEnvList.size()]) << "the rotation";
            // Drops the connection the entry may have begun, so the next combination starts from a
            // disconnected client.
            NetworkClient::Instance().Reset();
        }
}

using LobbyPieces = LobbyRoadTest;

// The alias keeps the same fixture but gives these tests a suite name of their own. Offline mode
// lets the join and the creation finish without a server, so the room can be inspected straight
// after the call.
TEST_F(LobbyPieces, AQuickMatchAsksForTheTierAndCreatesAFourDigitRoomWhenNoneMatches) {
    MultiPlayerGame::Player_Rank = 2;
    NetworkClient& client = NetworkClient::Instance();
    client.SetOfflineMode(true);
    lobby->OnJoinRandomRoomButtonClicked();
    EXPECT_EQ(TryGet<int32_t>(lobby->expectedCustomRoomProperties, MultiLobbyPanel::GAME_TYPE), 2);
    // The offline join has already put the client in a room. It must leave that one first, so that
    // the room seen below is the one made by the failure handler.
    client.LeaveRoom();
    lobby->OnJoinRandomFailed(12, "no match");
    const NetRoom* room = client.CurrentRoom();
    ASSERT_NE(room, nullptr);
    // "Room " has 5 characters and the number 4, which gives 9; substr(5) below relies on that
    // length. Searching backwards from position 0 can only match at the very start, so it works as
    // a prefix test.
    ASSERT_EQ(room->name.size(), 9u);
    EXPECT_EQ(room->name.rfind("Room ", 0), 0u);
    const int number = std::stoi(room->name.substr(5));
    EXPECT_GE(number, 1000);
    EXPECT_LE(number, 9999);
    EXPECT_EQ(TryGet<int32_t>(room->customProperties, MultiLobbyPanel::GAME_TYPE), 2);
    EXPECT_EQ(room->maxPlayers, 2);
    EXPECT_EQ(room->lobbyProperties, std::vector<std::string>{MultiLobbyPanel::GAME_TYPE});
}

TEST_F(LobbyPieces, TheRoomListKeepsOpenVisibleRoomsAndShowsTheHintWhenEmpty) {
    auto room = [](const char* name, uint8_t players, bool open, bool visible, bool removed) {
        RoomInfo r;
        r.name = name;
        r.playerCount = players;
        r.maxPlayers = 2;
        r.open = open;
        r.visible = visible;
        r.removed = removed;
        return r;
    };
    // Of the three rooms the last is full and closed, so two rows remain. "Room 1111" has one
    // player of two, which its row shows as "1 / 2".
    lobby->OnRoomListUpdate({room("Room 1111", 1, true, true, false), room("Room 2222", 1, true, true, false),
                             room("Room 3333", 2, false, true, false)});
    EXPECT_EQ(Menu().currentMenuName, MenuNames::MULTI_PLAYER_ROOMS_LIST);
    ASSERT_EQ(lobby->roomListEntries.size(), 2u);
    GameObject* row = lobby->roomListEntries.at("Room 1111").get();
    EXPECT_EQ(row->GetComponent<SCRoomListEntry>()->RoomPlayersText->text, "1 / 2");
    EXPECT_FALSE(lobby->roomListInfo->activeSelf());
    const size_t stackBefore = Menu().menusStack.size();
    // Two ways for a room to go: the first is still there but closed, the second is marked removed
    // although its other flags say open and visible.
    lobby->OnRoomListUpdate(
        {room("Room 1111", 1, false, true, false), room("Room 2222", 1, true, true, true)});
    game.Frame();
    EXPECT_TRUE(lobby->roomListEntries.empty()) << "a room closed or removed leaves the list";
    EXPECT_TRUE(lobby->roomListInfo->activeSelf());
    EXPECT_EQ(Menu().menusStack.size(), stackBefore) << "an update of the list on screen adds no back step";
    // A room is listed again so that leaving the lobby has something to clear, in the stored list
    // as well as in the rows on screen.
    lobby->OnRoomListUpdate({room("Room 4444", 1, true, true, false)});
    lobby->OnLeftLobby();
    EXPECT_TRUE(lobby->cachedRoomList.empty());
    EXPECT_TRUE(lobby->roomListEntries.empty());
}

TEST_F(LobbyPieces, AFailedJoinSaysSoAndStepsBack) {
    // Two screens are opened so that the failed join has one to step back to: from the room list
    // to the multiplayer selection.
    Menu().showMenu(MenuNames::MULTIPLAYER_SELECTION);
    Menu().showMenu(MenuNames::MULTI_PLAYER_ROOMS_LIST);
    // The handler is called directly with a code and a text. The text does not reach the pop-up,
    // which shows a fixed message of its own.
    lobby->OnJoinRoomFailed(9, "gone");
    const MultiInfoPanel& info = *lobby->multiInfoPanel;
    EXPECT_TRUE(info.gameObject()->activeSelf());
    EXPECT_EQ(info.HeadingText->text, "Error!");
    EXPECT_EQ(info.msgTextView->text, "Failed To Join Room");
    EXPECT_EQ(Menu().currentMenuName, MenuNames::MULTIPLAYER_SELECTION);
    lobby->OnCreateRoomFailed(8, "exists");
    EXPECT_EQ(info.msgTextView->text, "Failed To Create Room");
}

TEST_F(LobbyPieces, AProgressPopUpGetsItsCrossAfterTenSecondsAnErrorAtOnce) {
    MultiInfoPanel& info = *lobby->multiInfoPanel;
    info.ShowMessage("joining  room...");
    EXPECT_EQ(info.HeadingText->text, "Info!");
    EXPECT_TRUE(info.Spinner->activeSelf());
    EXPECT_FALSE(info.cancelBtn->activeSelf());
    // 9.9 s and then 10.1 s, on either side of the moment the cross appears. Until then the player
    // cannot dismiss a pop-up for work still under way.
    game.RunFor(9.9f);
    EXPECT_FALSE(info.cancelBtn->activeSelf());
    game.RunFor(0.2f);
    EXPECT_TRUE(info.cancelBtn->activeSelf());
    // The cross is showing by now, so the new message has to hide it and start counting again from
    // zero. An error has nothing left to wait for, so it shows the cross at once and no spinner.
    info.ShowMessage("Connecting....");
    EXPECT_FALSE(info.cancelBtn->activeSelf()) << "a new message waits its own 10 s";
    info.ShowErrorMessage("Failed To Create Room");
    EXPECT_EQ(info.HeadingText->text, "Error!");
    EXPECT_TRUE(info.cancelBtn->activeSelf());
    EXPECT_FALSE(info.Spinner->activeSelf());
    info.HideInfo();
    EXPECT_FALSE(info.gameObject()->activeSelf());
}

TEST_F(LobbyPieces, ACardShowsReadyStateAndCountryAndOnlyARivalsFlagGoesOnTheLobbyFlag) {
    SCPlayerListEntry& rival = Card(1);
    rival.gameObject()->SetActive(true);
    rival.SetPlayerReady(true);
    EXPECT_EQ(rival.PlayerReadyButton->text, "Ready!");
    EXPECT_EQ(rival.PlayerReadyButton->color, rival.readyColor);
    EXPECT_TRUE(rival.PlayerReadyImage->enabled());
    rival.SetPlayerReady(false);
    EXPECT_EQ(rival.PlayerReadyButton->text, "Waiting..");
    EXPECT_EQ(rival.PlayerReadyButton->color, Color::white());
    EXPECT_FALSE(rival.PlayerReadyImage->enabled());
    // No room has been joined yet, so owner 7 is not the local player and the card counts as a
    // rival's. That is what lets its country reach the lobby flag.
    rival.Initialize(7, "Rival");
    rival.SetCountry("KR");
    EXPECT_EQ(rival.countryName->text, " Korea");
    ASSERT_TRUE(rival.PlayerCountry->sprite);
    EXPECT_EQ(rival.PlayerCountry->sprite->name, CountriesFlags::LoadFlagSprite("KR")->name);
    EXPECT_EQ(lobby->mCountryFlag->mainTexture, CountriesFlags::LoadFlag("KR"));

    // An offline room supplies a local player with an actor number. The card given that number is
    // recognised as the player's own, and its "PK" must leave the rival's "KR" on the lobby flag.
    NetworkClient::Instance().SetOfflineMode(true);
    NetworkClient::Instance().JoinRandomRoom();
    SCPlayerListEntry& mine = Card(0);
    mine.Initialize(NetworkClient::Instance().LocalPlayer()->actorNumber, "Me");
    mine.SetCountry("PK");
    EXPECT_EQ(lobby->mCountryFlag->mainTexture, CountriesFlags::LoadFlag("KR"))
        << "the local card keeps off it";
}

TEST_F(LobbyPieces, TheLocalCardPublishesTheProfileAndReadiesTwoSecondsLater) {
    // Set before the match is chosen, because the card copies these values from the profile into
    // the player's room properties when it starts.
    Profile().countryCode = "PK";
    Profile().playerAwatarId = 3;
    Choose(MatchKind::Versus, 1);
    game.Frame();  // the card starts
    const NetPlayer* me = NetworkClient::Instance().LocalPlayer();
    ASSERT_NE(me, nullptr);
    EXPECT_EQ(TryGet<std::string>(me->customProperties, MultiPlayerGame::PLAYER_COUNTRY), "PK");
    EXPECT_EQ(TryGet<int32_t>(me->customProperties, MultiPlayerGame::PLAYER_AWATAR), 3);
    // Ready and loaded are published as false at the start, so nothing from an earlier match can
    // be taken for this one.
    EXPECT_EQ(TryGet<bool>(me->customProperties, MultiPlayerGame::PLAYER_READY), false);
    EXPECT_EQ(TryGet<bool>(me->customProperties, MultiPlayerGame::PLAYER_LOADED_LEVEL), false);
    // Past the 2 s delay and far short of the 15 s search, so the change to ready comes from the
    // card's own timer and not from the bot being seated.
    game.RunFor(2.1f);
    EXPECT_EQ(TryGet<bool>(NetworkClient::Instance().LocalPlayer()->customProperties,
                           MultiPlayerGame::PLAYER_READY),
              true);
    EXPECT_EQ(Card(0).PlayerReadyButton->text, "Ready!");
    EXPECT_EQ(lobby->currentGameState, GameState::LOBBY) << "alone in the room, ready changes nothing";
}

// What the lobby does once the service is reached depends on why it connected.
TEST_F(LobbyPieces, ReachingTheServiceGoesOnWithWhatTheConnectionWasFor) {
    // Each row sets the lobby's flags and gives the panel, the room and the connecting flag
    // expected afterwards. Creating a room opens its form; a wish for the lobby leaves the panel
    // as it is. Row 2 is not connecting, so nothing is opened. Quick match and offline together
    // join a room at once, while offline alone leaves the panel and the connecting flag untouched.
    // With only the connecting flag set, the multiplayer selection opens.
    const struct {
        bool toCreateRoom, toShowLobby, connecting, quickMatch, offline;
        MenuNames panel;
        bool inRoom, stillConnecting;
    } cases[] = {
        {true, false, true, false, false, MenuNames::MULTI_PLAYER_ROOMS_CREATE, false, false},
        {false, true, true, false, false, MenuNames::MAIN_MENU, false, false},
        {false, false, false, true, true, MenuNames::MAIN_MENU, false, false},
        {false, false, true, true, true, MenuNames::MULTI_PLAYER, true, false},
        {false, false, true, false, true, MenuNames::MAIN_MENU, false, true},
        {false, false, true, false, false, MenuNames::MULTIPLAYER_SELECTION, false, false},
    };
    int row = 0;
    for (const auto& c : cases) {
        NetworkClient::Instance().Reset();
        // Offline mode lets row 3 join its room within the call, with no server and no frames in
        // between.
        NetworkClient::Instance().SetOfflineMode(true);
        Menu().menusStack.clear();
        Menu().showMenu(MenuNames::MAIN_MENU);
        // The list of bots is emptied first, so the four found afterwards must have been drawn by
        // this call.
        MultiPlayerGame::ClearAIData();
        lobby->isToCreateRoom = c.toCreateRoom;
        lobby->isToShowLobby = c.toShowLobby;
        lobby->isConnecting = c.connecting;
        lobby->isQuickMatch = c.quickMatch;
        lobby->isOffLine = c.offline;
        lobby->OnConnectedToMaster();
        EXPECT_EQ(MultiPlayerGame::TempNamesList.size(), 4u) << "row " << row << ": the bots are drawn";
        EXPECT_EQ(Menu().currentMenuName, c.panel) << "row " << row;
        EXPECT_EQ(NetworkClient::Instance().InRoom(), c.inRoom) << "row " << row;
        EXPECT_EQ(lobby->isConnecting, c.stillConnecting) << "row " << row;
        // Both wishes are used up by the call; one left standing would steer the next connection
        // as well.
        EXPECT_FALSE(lobby->isToCreateRoom || lobby->isToShowLobby) << "row " << row;
        // Lets the lobby clean up after a room before the next row, as row 3 has joined one.
        lobby->OnLeftRoom();
        ++row;
    }
}

TEST_F(LobbyPieces, GoingOnlineNeedsANameAndIsTriedForASignedInProfileToo) {
    NetworkClient& client = NetworkClient::Instance();
    // An empty name stops the attempt before the client is touched: the lobby has already switched
    // to its online state, but the client stays disconnected and the reason is logged.
    Profile().playerName = "";
    lobby->OnLoginButtonClicked();
    EXPECT_TRUE(game.log.Contains("Player Name is invalid."));
    EXPECT_TRUE(lobby->isConnecting);
    EXPECT_EQ(client.State(), ClientState::Disconnected);
    EXPECT_FALSE(MultiPlayerGame::isSinglePlayer);
    EXPECT_EQ(lobby->currentGameState, GameState::LOBBY);

    Profile().playerName = "Tester";
    Profile().isLogedInWithFB = true;
    // The same lobby is used again without a reset, so an attempt refused for its name does not
    // block the next one.
    lobby->OnLoginButtonClicked();
    EXPECT_EQ(client.State(), ClientState::Connecting) << "the account is one on the room server";
    EXPECT_EQ(client.NickName(), "Tester");
}

}  // namespace
}  // namespace stel

namespace stel {
namespace {

TEST(RoomName, TypedNamesLoseTheInvitationSeparatorAndStayWithinTheLimit) {
    // The limit counts bytes, not characters, and each umlaut takes two in UTF-8. "Schützenfest
    // Müller K" is 23 bytes long and "ö" would be bytes 24 and 25, so it is dropped whole instead
    // of leaving half a character at the end.
    const std::string umlauts = "Schützenfest Müller Köln";  // 24 characters, 27 bytes
    const struct {
        std::string typed, created;
    } cases[] = {
        {"Friday range", "Friday range"},
        {"a;b;c", "abc"},
        {";;;", ""},
        {"tab\there\x7f", "tabhere"},
        {std::string(40, 'x'), std::string(MultiLobbyPanel::kRoomNameLimit, 'x')},
        {umlauts, "Schützenfest Müller K"},  // cut before the byte limit, never inside "ö"
    };
    // Separators and control characters such as tab and 0x7f are taken out, and what is left is
    // cut to the limit. A name made only of separators comes out empty, so a caller must be ready
    // for an empty result.
    for (const auto& c : cases) {
        const std::string created = MultiLobbyPanel::CleanRoomName(c.typed);
        EXPECT_EQ(created, c.created) << c.typed;
        EXPECT_LE(created.size(), MultiLobbyPanel::kRoomNameLimit);
    }
}

}  // namespace
}  // namespace stel
