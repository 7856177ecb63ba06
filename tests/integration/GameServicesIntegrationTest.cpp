// The game's accounts and leaderboards client against a real stelmark-server keeping them in a file:
// sign-in, a report kept across a restart of the server, and reports and sign-ins the server must refuse.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "services/net/NetLimits.h"
#include "services/net/SignInProof.h"
#include "tests/integration/GameServicesPlayer.h"
#include "tests/integration/RawClient.h"
#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

constexpr const char* kBoard = "stelmark_total_score";  // the build's leaderboard setting
using Player = GameServicesPlayer;

class GameServicesIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("stelmark-services-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::string db = (dir / "accounts.db").string();
};

TEST_F(GameServicesIntegrationTest, AReportedScoreOutlivesARestartOfTheServer) {
    AccountCredentials ann;
    {
        ServerProcess server({"--db", db});
        ASSERT_TRUE(server.Started());
        Player player(server.Port());
        ASSERT_TRUE(player.SignIn({}, "Ann").ok);
        ann = player.credentials;
        EXPECT_EQ(player.client.UserId(), ann.userId);
        EXPECT_TRUE(player.Report(kBoard, 420).ok);
        EXPECT_EQ(server.Stop(), 0);
    }
    ServerProcess server({"--db", db});
    ASSERT_TRUE(server.Started());
    Player player(server.Port());
    ASSERT_TRUE(player.SignIn(ann, "Ann").ok);
    const auto rows = player.Board(kBoard);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].userId, ann.userId);
    EXPECT_EQ(rows[0].displayName, "Ann");
    EXPECT_EQ(rows[0].countryCode, "pk");
    EXPECT_EQ(rows[0].score, 420);
}

TEST_F(GameServicesIntegrationTest, ForgedAndOversizedReportsAreRefused) {
    ServerProcess server({"--db", db});
    ASSERT_TRUE(server.Started());
    Player ann(server.Port());
    ASSERT_TRUE(ann.SignIn({}, "Ann").ok);
    ASSERT_TRUE(ann.Report(kBoard, 100).ok);

    // Knowing Ann's id is not being Ann: a report on a connection that never proved it is refused.
    RawClient forger(server.Port());
    ASSERT_TRUE(forger.WaitConnected());
    forger.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", ann.credentials.userId, "Ann"});
    forger.Send(SignInMsg{ann.credentials.userId, "", "Ann", "pk"});
    forger.Send(ReportScoreMsg{kBoard, 999999});
    ASSERT_TRUE(forger.Wait([&] {
        int failures = 0;
        for (const ServerMessage& m : forger.received)
            failures += std::holds_alternative<OperationFailedMsg>(m);
        return failures == 2;
    }));
    std::vector<NetErrorCode> codes;
    for (const ServerMessage& m : forger.received)
        if (const auto* f = std::get_if<OperationFailedMsg>(&m)) codes.push_back(f->code);
    EXPECT_EQ(codes, (std::vector{NetErrorCode::SignInRefused, NetErrorCode::NotSignedIn}));

    const ServiceReply tooBig = ann.Report(kBoard, 2'000'000'000);
    EXPECT_FALSE(tooBig.ok);
    EXPECT_EQ(tooBig.code, NetErrorCode::ScoreOutOfRange);
    EXPECT_FALSE(tooBig.message.empty());
    const auto rows = ann.Board(kBoard);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, 100);
}

TEST_F(GameServicesIntegrationTest, ARecordedSignInReplayedFromAnotherConnectionIsRefused) {
    ServerProcess server({"--db", db});
    ASSERT_TRUE(server.Started());
    Player ann(server.Port());
    ASSERT_TRUE(ann.SignIn({}, "Ann").ok);
    ASSERT_TRUE(ann.Report(kBoard, 100).ok);

    // Ann's own sign-in on a second connection, as a listener on the wire sees it go by.
    RawClient second(server.Port());
    ASSERT_TRUE(second.WaitConnected());
    second.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "", ""});
    second.Send(RequestChallengeMsg{});
    ASSERT_TRUE(second.Wait([&] { return second.Find<ChallengeMsg>() != nullptr; }));
    const SignInMsg recorded{ann.credentials.userId,
                             SignInProof::Answer(ann.credentials.secret, second.Find<ChallengeMsg>()->nonce),
                             "Ann", "pk"};
    second.Send(recorded);
    ASSERT_TRUE(second.Wait([&] { return second.Find<SignedInMsg>() != nullptr; }));

    // The listener replays it, renamed, and would post a score: before and after a challenge of its own.
    RawClient replayer(server.Port());
    ASSERT_TRUE(replayer.WaitConnected());
    replayer.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "", ""});
    SignInMsg renamed = recorded;
    renamed.displayName = "Mallory";
    replayer.Send(renamed);
    replayer.Send(RequestChallengeMsg{});
    replayer.Send(renamed);
    replayer.Send(ReportScoreMsg{kBoard, 600});
    auto failures = [&] {
        std::vector<NetErrorCode> codes;
        for (const ServerMessage& m : replayer.received)
            if (const auto* f = std::get_if<OperationFailedMsg>(&m)) codes.push_back(f->code);
        return codes;
    };
    ASSERT_TRUE(replayer.Wait([&] { return failures().size() == 3; }));
    EXPECT_EQ(failures(), (std::vector{NetErrorCode::SignInRefused, NetErrorCode::SignInRefused,
                                       NetErrorCode::NotSignedIn}));
    EXPECT_FALSE(replayer.Find<SignedInMsg>());
    const auto rows = ann.Board(kBoard);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].displayName, "Ann");
    EXPECT_EQ(rows[0].score, 100);
}

TEST_F(GameServicesIntegrationTest, AServerWithoutAFileSaysTheServicesAreNotAvailable) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    Player player(server.Port());
    const ServiceReply reply = player.SignIn({}, "Ann");
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.code, NetErrorCode::GameServicesUnavailable);
    EXPECT_FALSE(player.client.IsSignedIn());
    EXPECT_FALSE(player.client.ReportScore(kBoard, 1, nullptr));
}

}  // namespace
}  // namespace stel
