// Invitations: the message format with its separator kept out, and the chat in the menu scene: who it
// connects for, which messages open the invitation dialog, and the way from the dialog into the room.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"
#include "frontend/SettingMenuManger.h"
#include "lobby/ChatManager.h"
#include "lobby/FriendInvitePanel.h"
#include "lobby/InvitationHandler.h"
#include "lobby/InvitationMessage.h"
#include "lobby/MultiLobbyPanel.h"
#include "match/MConstants.h"
#include "match/MatchSetup.h"
#include "match/MultiPlayerGame.h"
#include "profile/PlayerDataController.h"
#include "scenes/GameScenes.h"
#include "server/EmbeddedServer.h"
#include "services/chat/ChatClient.h"
#include "services/net/NetworkClient.h"
#include "tests/support/Harness.h"
#include "util/GameNames.h"

namespace stel {
namespace {

// The message is split at semicolons into tag, room and text. A trailing semicolon still counts as
// an empty third part, so "INVITE_SEND;Room 4821;" is read with no text, while "INVITE_SEND;Room
// 4821" has two parts and gives nullopt. Parts after the third are dropped, and an empty room or
// an empty tag refuses the whole message.
TEST(InvitationMessageTest, ReadsTheRoomAndTextOfATaggedMessageWithThreeParts) {
    const struct {
        const char* message;
        std::optional<Invitation> expected;
    } cases[] = {
        {"INVITE_SEND;Room 4821;Join me!", Invitation{"Room 4821", "Join me!"}},
        {"INVITE_SEND;Room 4821;", Invitation{"Room 4821", ""}},
        {"INVITE_SEND;Room 4821;Join me!;and more", Invitation{"Room 4821", "Join me!"}},
        {"INVITE_SEND;Room 4821", std::nullopt},
        {"INVITE_SEND", std::nullopt},
        {";Room 4821;Join me!", std::nullopt},
        {"see you at the range", std::nullopt},
        {"INVITE_SEND;;Join me!", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Invitation> got = InvitationMessage::Parse(c.message);
        // Presence is compared with ASSERT because the checks below dereference both optionals;
        // after it, an empty got means that an empty one was expected, and the case is done.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.message;
        if (!got) continue;
        EXPECT_EQ(got->roomName, c.expected->roomName) << c.message;
        EXPECT_EQ(got->text, c.expected->text) << c.message;
    }
}

// Build deletes semicolons instead of escaping them. Left in, "Dusk;Yard" would be read back as
// room "Dusk" with text "Yard", since the reader takes the second and third parts and drops the
// rest.
TEST(InvitationMessageTest, ASeparatorInTheRoomOrTextIsTakenOutSoTheFriendReadsBothWhole) {
    EXPECT_EQ(InvitationMessage::Build("Room 4821", "Join me!"), "INVITE_SEND;Room 4821;Join me!");
    const std::string built = InvitationMessage::Build("Dusk;Yard", "Come;now; please");
    // Only the semicolons go; the space after the second one stays, hence "Comenow please".
    EXPECT_EQ(built, "INVITE_SEND;DuskYard;Comenow please");
    const std::optional<Invitation> read = InvitationMessage::Parse(built);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->roomName, "DuskYard");
    EXPECT_EQ(read->text, "Comenow please");
}

// The match constants, the network client and the scene manager are shared by the whole process,
// so state is reset both before and after each test. Each test starts in the menu scene as a
// guest; SignIn loads the menu a second time for those that need a chat.
class ChatMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        NetworkClient::Instance().Reset();
        // A static flag, set back to true in TearDown so that it does not carry over into other
        // tests.
        MConstants::isShowName = false;
        GameScenes::RegisterAll();
        LoadMenu();
    }
    void TearDown() override {
        NetworkClient::Instance().Reset();
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        MConstants::isShowName = true;
    }
    // A failed ASSERT in here returns from LoadMenu only. Called from SetUp it also keeps the test
    // body from running; called through SignIn the test goes on after it.
    void LoadMenu() {
        SceneManager::LoadScene(SceneNames::Menu);
        game.Frame();
        game.Frame();
        ASSERT_TRUE(MainMenuManager::Instance);
        // Looked up again on each load, because the newly loaded scene brings its own chat.
        // Pointers taken from the menu before SignIn must not be used after it.
        chat = dynamic_cast<ChatManager*>(Menu().ChatManager.get());
        ASSERT_NE(chat, nullptr);
        ASSERT_TRUE(chat->invitationHandler);
    }
    // A profile signed in to its account, as the menu finds it when it starts.
    void SignIn(const std::string& userId) {
        // The profile is filled in before the load, since the menu decides while starting whether
        // to connect. The load in SetUp has already run with a guest profile and left no chat
        // client.
        Profile().isLogedIn = Profile().isLogedInWithFB = true;
        Profile().userId = userId;
        LoadMenu();
    }
    static MainMenuManager& Menu() { return *MainMenuManager::Instance; }
    static PlayerDataSerializeable& Profile() { return PlayerDataController::Instance->playerData; }
    // The menu's flag, its current sub menu and the dialog object itself must all agree, so a
    // false result needs just one of them to say otherwise.
    static bool DialogShown() {
        return Menu().isSubMenuVisible && Menu().currentSubMenu == SubMenuNames::INVITATION_DIALOG &&
               Menu().subMenusList[Index(SubMenuNames::INVITATION_DIALOG)]->activeSelf();
    }
    FriendInvitePanel& InvitePanel() {
        return *Menu().menusList[Index(MenuNames::MULTI_PLAYER)]->GetComponent<FriendInvitePanel>();
    }

    // Being a member, it is built before SetUp and outlives TearDown, so both can rely on it.
    testing::Harness game;
    ChatManager* chat = nullptr;
};

TEST_F(ChatMenuTest, TheMenuConnectsTheChatOnlyForASignedInProfileAsItsUserId) {
    EXPECT_FALSE(Profile().isLogedInWithFB);
    EXPECT_EQ(chat->chatClient, nullptr) << "a guest does not chat";

    SignIn("u-5150");
    EXPECT_EQ(chat->UserName, "u-5150");
    ASSERT_NE(chat->chatClient, nullptr);
    // No server is needed here: the state is read two frames after the load, while the attempt is
    // still under way.
    EXPECT_EQ(chat->chatClient->State(), ChatState::Connecting);
    EXPECT_TRUE(game.log.Contains("Connecting as: u-5150"));
    chat->DisconnectChat();
    EXPECT_NE(chat->chatClient->State(), ChatState::ConnectedToChat);
}

// The client is Connecting when the log-out comes, so ruling out that state too shows that a
// pending attempt is given up, not just a finished connection.
TEST_F(ChatMenuTest, LoggingOutLeavesTheChat) {
    SignIn("u-5150");
    ASSERT_NE(chat->chatClient, nullptr);
    auto* settings =
        Menu().subMenusList[Index(SubMenuNames::SETTING_MENU)]->GetComponent<SettingMenuManger>();
    ASSERT_NE(settings, nullptr);
    settings->LogOut();
    EXPECT_NE(chat->chatClient->State(), ChatState::Connecting);
    EXPECT_NE(chat->chatClient->State(), ChatState::ConnectedToChat);
}

TEST_F(ChatMenuTest, AnInvitationFromSomeoneElseOpensTheDialogAndAcceptingGoesOnlineForThatRoom) {
    SignIn("u-5150");
    // Set to true so that the check for false after accepting proves a change.
    MultiPlayerGame::isSinglePlayer = true;  // the last match was a ladder level
    // The message is handed straight to the callback, so the test depends on no server and no
    // finished connection.
    chat->OnPrivateMessage("u-77", "INVITE_SEND;Room 4821;Join me!", "u-77:u-5150");
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(chat->invitationHandler->msgTextView->text, "Join me!");
    EXPECT_EQ(chat->invitationHandler->roomToJoin, "Room 4821");
    EXPECT_TRUE(game.log.Contains("INVITE_SEND INVITE_SEND;Room 4821;Join me!  u-77 room: Room 4821"));

    chat->invitationHandler->OnAcceptInvitation();
    EXPECT_FALSE(DialogShown());
    EXPECT_FALSE(MultiPlayerGame::isSinglePlayer) << "the room is a versus room";
    EXPECT_FALSE(Menu().isLeaveEnable);
    EXPECT_EQ(Menu().currentMenuName, MenuNames::MULTIPLAYER_SELECTION);
    EXPECT_EQ(NetworkClient::Instance().State(), ClientState::Connecting)
        << "the room is joined once the connection is up";
}

TEST_F(ChatMenuTest, AcceptingWhileALadderLevelIsAboutToLoadGoesToTheRoomInstead) {
    SignIn("u-5150");
    MatchSetup::For(MatchKind::Ladder, 3).Apply();
    Menu().SelectMode(2);  // the level loads 5 s after its offline room is joined
    // One second is enough to join the offline room but well short of the 5 s at which the level
    // would load.
    game.RunFor(1.0f);
    ASSERT_TRUE(NetworkClient::Instance().OfflineMode());
    chat->OnPrivateMessage("u-77", "INVITE_SEND;Room 4821;Join me!", "u-77:u-5150");
    chat->invitationHandler->OnAcceptInvitation();
    EXPECT_FALSE(NetworkClient::Instance().OfflineMode());
    EXPECT_EQ(NetworkClient::Instance().State(), ClientState::Connecting);
    // With the second already run this makes 7 s, past the 5 s mark, so a level load still pending
    // would have replaced the menu by now.
    game.RunFor(6.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneNames::Menu) << "the ladder level was given up";
}

TEST_F(ChatMenuTest, MessagesFromOneselfWithoutTheTagOrCutShortOpenNothing) {
    SignIn("u-5150");
    const struct {
        const char* sender;
        const char* message;
    } dropped[] = {
        {"u-5150", "INVITE_SEND;Room 4821;Join me!"},  // the server's echo of one's own invitation
        {"u-77", "see you at the range"},
        {"u-77", "INVITE_SEND;Room 4821"},
        {"u-77", "INVITE_SEND"},
    };
    for (const auto& d : dropped) {
        chat->OnPrivateMessage(d.sender, d.message, "");
        EXPECT_FALSE(DialogShown()) << d.sender << ": " << d.message;
    }
    // The trailing space matters: an accepted invitation is logged as the tag, a space and then
    // the raw message, whereas in a raw message the tag is followed by a semicolon.
    EXPECT_FALSE(game.log.Contains("INVITE_SEND ")) << "nothing was taken for an invitation";
}

// Runs as a guest, so these reports reach the log even without a chat client. Level 1 maps to
// Error, 2 to Warning and 3 to Info.
TEST_F(ChatMenuTest, TheChatsOwnReportsReachTheLogAtTheirLevel) {
    chat->DebugReturn(1, "chat: cannot reach the server");
    chat->DebugReturn(2, "chat: user u-9 is offline");
    chat->DebugReturn(3, "chat: connected");
    const std::vector<LogLine> lines = game.log.Lines();
    // Matches the whole text of a line and takes the first hit; -1 means that no such line was
    // logged.
    auto levelOf = [&](const std::string& text) {
        for (const LogLine& line : lines)
            if (line.text == text) return static_cast<int>(line.level);
        return -1;
    };
    EXPECT_EQ(levelOf("chat: cannot reach the server"), static_cast<int>(LogLevel::Error));
    EXPECT_EQ(levelOf("chat: user u-9 is offline"), static_cast<int>(LogLevel::Warning));
    EXPECT_EQ(levelOf("chat: connected"), static_cast<int>(LogLevel::Info));
}

TEST_F(ChatMenuTest, TheInviteFormKeepsTheSeparatorOutOfWhatIsTyped) {
    FriendInvitePanel& invite = InvitePanel();
    Menu().showMenu(MenuNames::MULTI_PLAYER);
    invite.form->SetActive(true);
    for (const Ref<InputField>& field : {invite.friendIdInput, invite.messageInput}) {
        ASSERT_TRUE(field);
        field->ActivateInputField();
        // The semicolons are dropped one by one while the rest of the chunk is kept. The second
        // call adds to the end, giving "DuskYard 2", so spaces and digits pass.
        field->ProcessText("Dusk;Yard;");
        EXPECT_EQ(field->text(), "DuskYard");
        field->ProcessText(" 2");
        EXPECT_EQ(field->text(), "DuskYard 2");
    }
}

TEST_F(ChatMenuTest, AnInvitationTheServerCouldNotDeliverIsShownAsSuch) {
    Menu().showMenu(MenuNames::MULTI_PLAYER);  // the room screen, where the invitation was sent from
    chat->OnPrivateMessageUndelivered("user vale-22 is offline");
    EXPECT_EQ(InvitePanel().statusText->text, "Not delivered: user vale-22 is offline");
}

// Against a server in this process on a loopback port, answering on the real clock within seconds.
TEST_F(ChatMenuTest, TheInviteButtonShowsAloneInAnOpenOnlineRoomAndGoesOnceTheRoomCloses) {
    EmbeddedServer server;
    ServerOptions options;
    // Port 0 lets the system choose a free port; the real number is read back from server.Port()
    // below.
    options.port = 0;
    ASSERT_TRUE(server.Start(options));
    // Kept to be put back at the end, as the client is shared with later tests.
    const NetworkSettings usual = NetworkClient::Instance().Settings();
    NetworkSettings address = usual;
    address.serverPort = server.Port();
    NetworkClient::Instance().SetSettings(address);
    // Comes after SetSettings because loading the menu as a signed-in user starts connecting at
    // once.
    SignIn("u-5150");
    // Runs frames until done holds or five real seconds have passed. The server answers on the
    // real clock, so the 1 ms sleep gives it time between frames. Each call has its own deadline,
    // and a timeout returns false, which the ASSERT around it reports.
    auto pumpUntil = [&](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            game.Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    };
    Menu().CreateOnlineRoom();
    ASSERT_TRUE(pumpUntil([] { return Menu().currentMenuName == MenuNames::MULTI_PLAYER_ROOMS_CREATE; }));
    auto* lobby = dynamic_cast<MultiLobbyPanel*>(Menu().multiLobbyPanel.get());
    lobby->waitToStartGame = 1e6f;  // frames run far ahead of the real clock here; no bot in this room
    lobby->RoomNameInputField->SetText("Dusk Yard");
    lobby->OnCreateRoomButtonClicked();
    // The room and the chat become ready separately, and the button needs both.
    ASSERT_TRUE(pumpUntil([&] { return NetworkClient::Instance().InRoom() && chat->CanChat(); }));
    ASSERT_TRUE(pumpUntil([&] { return InvitePanel().inviteButton->activeSelf(); }));

    NetworkClient::Instance().SetRoomOpen(false);  // as when the bot takes the seat
    ASSERT_TRUE(pumpUntil([] { return !NetworkClient::Instance().CurrentRoom()->isOpen; }));
    // One more frame after the room reads as closed, so that the panel can react to it.
    game.Frame();
    EXPECT_FALSE(InvitePanel().inviteButton->activeSelf()) << "a friend could not join a closed room";
    // The client lets go of the connection before its settings are restored and the server is
    // stopped.
    NetworkClient::Instance().Reset();
    NetworkClient::Instance().SetSettings(usual);
    server.Stop();
}

TEST_F(ChatMenuTest, NoInviteButtonOutsideAnOnlineRoomWithAChatThatCanSend) {
    SignIn("u-5150");
    EXPECT_FALSE(FriendInvitePanel::CanInvite(chat)) << "the chat is not connected yet, nor is the room";
    Menu().SelectMode(2);  // an offline bot match's room
    game.Frame();
    // Being in a room is confirmed first, so the refusal below cannot come from having none.
    ASSERT_TRUE(NetworkClient::Instance().InRoom());
    EXPECT_FALSE(FriendInvitePanel::CanInvite(chat));
    EXPECT_FALSE(InvitePanel().inviteButton->activeSelf());
}

}  // namespace
}  // namespace stel
