// The account state, sign-in and leaderboard of the front end against an in-process server keeping
// accounts in a file: a guest by default, a sign-in that keeps the server-issued account, reports
// dropped before it, the board shown, and a server that keeps no accounts.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "frontend/FaceBookManager.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MessageDialogInfo.h"
#include "frontend/SavedAccount.h"
#include "frontend/SettingMenuManger.h"
#include "frontend/SocialManager.h"
#include "server/EmbeddedServer.h"
#include "replay/ReplayCodec.h"
#include "tests/support/Harness.h"
#include "tests/support/ReplaySample.h"
#include "tests/support/ScriptedProver.h"
#include "tests/support/TestMenu.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

class SocialTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = testing::MakeProfileStore();
        store->playerData.playerName = "Kit Lane";
        store->playerData.countryCode = "ie";
        menu = testing::MakeMenu();
        MainMenuManager::Instance = menu;  // where notices and the overlay closing go
        GameObject* info = testing::HiddenObject("InfoPanel");
        menu->infoDialoge = info->AddComponent<MessageDialogInfo>();
        menu->infoDialoge->msgTextView = GameObject::Create("Message")->AddComponent<Text>();
        menu->subMenusList[Index(SubMenuNames::INFO_PANEL)] = info;
        account = GameObject::Create("FaceBookManager")->AddComponent<FaceBookManager>();
    }
    void TearDown() override { GameServicesClient::Instance().SignOut(); }

    // A server on a loopback port, with accounts kept in a file of the test's data directory or none.
    void StartServer(bool keepAccounts) {
        ServerOptions options;
        options.port = 0;
        if (keepAccounts) options.database = h.data.path() + "/accounts.db";
        ASSERT_TRUE(server.Start(options, &prover));
        Settings::Override("serverAddress", "127.0.0.1:" + std::to_string(server.Port()));
        social = GameObject::Create("SocialManager")->AddComponent<SocialManager>();
        h.Frame();
    }
    // Frames until the condition holds; the server answers on the real clock, within seconds.
    bool PumpUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            h.Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool PumpUntilLogged(const std::string& line) {
        return PumpUntil([&] { return h.log.Contains(line); });
    }
    std::vector<LeaderboardRow> ShownBoard() {
        std::optional<std::vector<LeaderboardRow>> shown;
        social->showLeaderboard = [&](const std::vector<LeaderboardRow>& rows, const std::string&) {
            shown = rows;
        };
        social->OnShowLeaderBoard();
        EXPECT_TRUE(PumpUntil([&] { return shown.has_value(); }));
        return shown.value_or(std::vector<LeaderboardRow>{});
    }

    testing::Harness h;
    // The replay of a reported score plays back: the proof itself is the server's to test.
    testing::ScriptedProver prover{testing::ScriptedProver::PlaysBack()};
    EmbeddedServer server;
    PlayerDataController* store = nullptr;
    MainMenuManager* menu = nullptr;
    FaceBookManager* account = nullptr;
    SocialManager* social = nullptr;
};

TEST_F(SocialTest, ANewProfileBecomesAGuestTheFirstTimeTheMenuStarts) {
    h.Frame();
    EXPECT_TRUE(store->playerData.isLogedIn);
    EXPECT_FALSE(store->playerData.isLogedInWithFB);
    EXPECT_TRUE(testing::SavedProfile().isLogedIn);
}

TEST_F(SocialTest, SigningInKeepsTheIssuedAccountAndOnlyLaterScoresReachTheBoard) {
    StartServer(true);
    social->OnAddScoreToLeaderBorad(30, ReplayCodec::Encode(testing::ReplayScoring(30)));  // before sign-in: dropped
    account->OnLoginClick();
    ASSERT_TRUE(PumpUntilLogged("Login Success"));
    const std::string userId = GameServicesClient::Instance().UserId();
    ASSERT_FALSE(userId.empty());
    EXPECT_TRUE(store->playerData.isLogedIn);
    EXPECT_TRUE(store->playerData.isLogedInWithFB);
    EXPECT_EQ(store->playerData.userId, userId);
    EXPECT_EQ(SavedAccount::Load().userId, userId);
    EXPECT_EQ(SavedAccount::Load().secret.size(), 32u);

    // A score its replay does not make is not kept, and the log says why.
    social->OnAddScoreToLeaderBorad(40, ReplayCodec::Encode(testing::ReplayScoring(30)));
    ASSERT_TRUE(PumpUntilLogged("The score was not kept: the replay's match scored 30, not the 40 reported"));
    EXPECT_TRUE(ShownBoard().empty());
    social->OnAddScoreToLeaderBorad(40, ReplayCodec::Encode(testing::ReplayScoring(40)));
    ASSERT_TRUE(PumpUntilLogged("Update Score Success"));
    EXPECT_EQ(prover.asked().size(), 1u) << "the score was proved";
    const std::vector<LeaderboardRow> rows = ShownBoard();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].userId, userId);
    EXPECT_EQ(rows[0].displayName, "Kit Lane");
    EXPECT_EQ(rows[0].countryCode, "ie");
    EXPECT_EQ(rows[0].score, 40);

    // The settings say who the player is; logged out and in again: the same account, with its score.
    auto* settings = testing::HiddenObject("Settings")->AddComponent<SettingMenuManger>();
    settings->accountText = GameObject::Create("Account")->AddComponent<Text>();
    settings->gameObject()->SetActive(true);
    EXPECT_EQ(settings->accountText->text, "Signed in as Kit Lane");
    settings->LogOut();
    settings->gameObject()->SetActive(false);
    settings->gameObject()->SetActive(true);
    EXPECT_EQ(settings->accountText->text, "Playing as a guest");
    EXPECT_FALSE(social->IsAuthenticated());
    EXPECT_FALSE(store->playerData.isLogedInWithFB);
    h.log.Clear();
    account->OnLoginClick();
    ASSERT_TRUE(PumpUntilLogged("Login Success"));
    EXPECT_EQ(store->playerData.userId, userId);
    EXPECT_EQ(ShownBoard().size(), 1u);
    const PlayerDataSerializeable saved = testing::SavedProfile();  // read last: it takes the store's place
    EXPECT_TRUE(saved.isLogedInWithFB);
    EXPECT_EQ(saved.userId, userId);
}

TEST_F(SocialTest, ASignInTheServerCannotServeSaysWhyAndLeavesAGuest) {
    StartServer(false);
    h.Frame();
    account->OnLoginClick();
    ASSERT_TRUE(PumpUntil([&] { return testing::IsOpen(menu, SubMenuNames::INFO_PANEL); }));
    EXPECT_EQ(menu->infoDialoge->msgTextView->text,
              "Sign-in failed: accounts and leaderboards are not available on this server");
    EXPECT_FALSE(store->playerData.isLogedInWithFB);
    EXPECT_FALSE(store->playerData.userId && !store->playerData.userId->empty());
    EXPECT_TRUE(SavedAccount::Load().Empty());
}

}  // namespace
}  // namespace stel
