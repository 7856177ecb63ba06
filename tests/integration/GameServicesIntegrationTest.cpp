// The game's accounts and leaderboards client against a real stelmark-server keeping them in a file:
// sign-in, a report proved by its replay and kept across a restart of the server with the replay any
// player may fetch, and reports and sign-ins the server must refuse.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "replay/ReplayCodec.h"
#include "services/net/NetLimits.h"
#include "services/net/SignInProof.h"
#include "tests/integration/GameServicesPlayer.h"
#include "tests/integration/RawClient.h"
#include "tests/integration/ServerProcess.h"
#include "tests/support/RecordedReplay.h"

namespace stel {
namespace {

constexpr const char* kBoard = "stelmark_total_score";  // the build's leaderboard setting
using Player = GameServicesPlayer;

class GameServicesIntegrationTest : public ::testing::Test {
protected:
    // A ladder level autoplayed here, as a player's game plays and records it: the server plays it again.
    static void SetUpTestSuite() { played = testing::RecordAutoplayed({"ladder", 5, 0, 1.0f}); }
    static inline std::optional<Replay> played;

    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Process id and test name keep runs side by side out of each other's accounts file.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("stelmark-services-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Built from dir, so it has to be declared after it.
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
        ASSERT_TRUE(played);
        const ServiceReply reported = player.Report(kBoard, *played);
        EXPECT_TRUE(reported.ok) << reported.message;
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
    EXPECT_EQ(rows[0].score, played->outcome.playerTotal);
    EXPECT_TRUE(rows[0].hasReplay) << "the best row keeps its replay";
    EXPECT_EQ(player.FetchReplay(kBoard, ann.userId), ReplayCodec::Encode(*played))
        << "any player may watch it";
}

TEST_F(GameServicesIntegrationTest, ForgedAndOversizedReportsAreRefused) {
    ServerProcess server({"--db", db});
    ASSERT_TRUE(server.Started());
    Player ann(server.Port());
    ASSERT_TRUE(ann.SignIn({}, "Ann").ok);
    ASSERT_TRUE(played);
    ASSERT_TRUE(ann.Report(kBoard, *played).ok);

    // Knowing Ann's id is not being Ann: a report on a connection that never proved it is refused.
    RawClient forger(server.Port());
    ASSERT_TRUE(forger.WaitConnected());
    forger.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", ann.credentials.userId, "Ann"});
    forger.Send(SignInMsg{ann.credentials.userId, "", "Ann", "pk"});
    forger.Send(ReportScoreMsg{kBoard, 999999, ReplayCodec::Encode(*played)});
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

    const ServiceReply tooBig = ann.Report(kBoard, 1'000'000'000, ReplayCodec::Encode(*played));
    EXPECT_FALSE(tooBig.ok);
    EXPECT_EQ(tooBig.code, NetErrorCode::ScoreOutOfRange);
    EXPECT_FALSE(tooBig.message.empty());

    // A replay made to claim more than its controls do, and one that is not the reported score's.
    Replay forged = *played;
    forged.shots.back().score -= 1;
    forged.outcome.playerTotal -= 1;
    const ServiceReply unproved = ann.Report(kBoard, forged);
    EXPECT_EQ(unproved.code, NetErrorCode::ScoreNotProven);
    EXPECT_EQ(unproved.message.rfind("The replay does not play back as it was recorded", 0), 0u)
        << unproved.message;
    const ServiceReply another =
        ann.Report(kBoard, played->outcome.playerTotal - 5, ReplayCodec::Encode(*played));
    EXPECT_EQ(another.code, NetErrorCode::ScoreNotProven);
    EXPECT_NE(another.message.find("not the"), std::string::npos) << another.message;
    const auto rows = ann.Board(kBoard);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].score, played->outcome.playerTotal);
}

TEST_F(GameServicesIntegrationTest, ARecordedSignInReplayedFromAnotherConnectionIsRefused) {
    ServerProcess server({"--db", db});
    ASSERT_TRUE(server.Started());
    Player ann(server.Port());
    ASSERT_TRUE(ann.SignIn({}, "Ann").ok);
    ASSERT_TRUE(played);
    ASSERT_TRUE(ann.Report(kBoard, *played).ok);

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
    replayer.Send(ReportScoreMsg{kBoard, played->outcome.playerTotal, ReplayCodec::Encode(*played)});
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
    EXPECT_EQ(rows[0].score, played->outcome.playerTotal);
}

TEST_F(GameServicesIntegrationTest, AServerWithoutAFileSaysTheServicesAreNotAvailable) {
    ServerProcess server;
    ASSERT_TRUE(server.Started());
    Player player(server.Port());
    const ServiceReply reply = player.SignIn({}, "Ann");
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.code, NetErrorCode::GameServicesUnavailable);
    EXPECT_FALSE(player.client.IsSignedIn());
    EXPECT_FALSE(player.client.ReportScore(kBoard, 1, {1, 2, 3}, nullptr));
}

}  // namespace
}  // namespace stel
