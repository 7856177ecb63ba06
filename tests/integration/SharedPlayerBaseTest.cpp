// Several stelmark-server processes on one PostgreSQL are one player base: an account made on one signs
// in on another, reports of one account through both keep its best in one row, and every process reads
// the same board. PostgreSQL stopped and started under a running server, and a server killed mid-report,
// leave nothing half-written, and the server serves again by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "tests/integration/GameServicesPlayer.h"
#include "tests/integration/PostgresProcess.h"
#include "tests/integration/ServerProcess.h"
#include "tests/support/RecordedReplay.h"

namespace stel {
namespace {

constexpr const char* kBoard = "stelmark_total_score";  // the build's leaderboard setting
constexpr size_t kRequestsQueued = 8;  // a connection's requests the server queues for its store

class SharedPlayerBaseTest : public ::testing::Test {
protected:
    // Ladder levels autoplayed at several skills, as players' games record them, lowest total first: the
    // servers play each report's replay again before they keep its score.
    static void SetUpTestSuite() {
        for (const float skill : {0.6f, 0.75f, 0.9f, 1.0f})
            if (auto replay = testing::RecordAutoplayed({"ladder", 5, 0, skill}, 7))
                played.push_back(*replay);
        std::sort(played.begin(), played.end(), [](const Replay& a, const Replay& b) {
            return a.outcome.playerTotal < b.outcome.playerTotal;
        });
    }
    static inline std::vector<Replay> played;
    static int32_t Total(size_t i) { return played[i].outcome.playerTotal; }

    void SetUp() override {
        if (const std::string missing = PostgresProcess::Missing(); !missing.empty()) {
            if (PostgresProcess::Required()) FAIL() << missing << "; scripts/setup installs it";
            GTEST_SKIP() << missing;
        }
        ASSERT_EQ(played.size(), 4u);
        ASSERT_LT(Total(0), Total(3)) << "the skills made the same total";
        postgres = std::make_unique<PostgresProcess>();
        ASSERT_TRUE(postgres->Running()) << "PostgreSQL did not start";
        ASSERT_TRUE(postgres->CreateDatabase("players"));
    }
    std::unique_ptr<ServerProcess> StartServer() {
        auto server = std::make_unique<ServerProcess>(
            std::vector<std::string>{"--db", postgres->Address("players"), "--reports-per-minute", "0"});
        EXPECT_TRUE(server->Started());
        return server;
    }
    // Reports the matches of played at each index, as many in flight as the server queues for a
    // connection, and waits for all the answers; how many were kept.
    static int ReportAll(GameServicesPlayer& player, const std::vector<size_t>& matches) {
        size_t sent = 0, answered = 0;
        int kept = 0;
        std::function<void()> next = [&] {
            if (sent == matches.size()) return;
            const Replay& replay = played[matches[sent++]];
            EXPECT_TRUE(player.client.ReportScore(kBoard, replay.outcome.playerTotal,
                                                  ReplayCodec::Encode(replay),
                                                  [&](const ServiceReply& reply, bool) {
                                                      ++answered;
                                                      kept += reply.ok;
                                                      next();
                                                  }));
        };
        for (size_t i = 0; i < kRequestsQueued; ++i)
            next();
        EXPECT_TRUE(player.ServiceUntil([&] { return answered == matches.size(); }));
        return kept;
    }
    static NetErrorCode ReportFailure(GameServicesPlayer& player, size_t match) {
        const ServiceReply reply = player.Report(kBoard, played[match]);
        return reply.ok ? NetErrorCode{} : reply.code;
    }

    std::unique_ptr<PostgresProcess> postgres;
};

TEST_F(SharedPlayerBaseTest, TwoProcessesOnOneDatabaseAreOnePlayerBase) {
    auto east = StartServer(), west = StartServer();
    ASSERT_TRUE(east->Started() && west->Started());
    GameServicesPlayer annEast(east->Port()), annWest(west->Port()), bob(west->Port());
    ASSERT_TRUE(annEast.SignIn({}, "Ann").ok);
    ASSERT_TRUE(annWest.SignIn(annEast.credentials, "Ann").ok) << "made on one, signed in on the other";
    ASSERT_TRUE(bob.SignIn({}, "Bob").ok);
    ASSERT_TRUE(bob.Report(kBoard, played[0]).ok);

    // The same account's reports through both processes at once, the best of them sent by neither last.
    std::vector<size_t> fromEast, fromWest;
    for (size_t i = 0; i < 12; ++i) {
        fromEast.push_back(1 + i % 2);
        fromWest.push_back(2 - i % 2);
    }
    fromWest[7] = 3;
    std::thread other([&] { EXPECT_EQ(ReportAll(annWest, fromWest), 12); });
    EXPECT_EQ(ReportAll(annEast, fromEast), 12);
    other.join();

    const std::vector<LeaderboardRow> seenEast = annEast.Board(kBoard), seenWest = bob.Board(kBoard);
    ASSERT_EQ(seenEast.size(), 2u) << "one row per account";
    EXPECT_EQ(seenEast[0].userId, annEast.credentials.userId);
    EXPECT_EQ(seenEast[0].score, Total(3));
    EXPECT_EQ(seenEast[1].displayName, "Bob");
    ASSERT_EQ(seenWest.size(), seenEast.size());
    for (size_t i = 0; i < seenEast.size(); ++i) {
        EXPECT_EQ(seenWest[i].userId, seenEast[i].userId);
        EXPECT_EQ(seenWest[i].score, seenEast[i].score);
    }
    // Bob's own rank, under a board cut to the best one, from the other process.
    GameServicesPlayer bobEast(east->Port());
    ASSERT_TRUE(bobEast.SignIn(bob.credentials, "Bob").ok);
    const std::vector<LeaderboardRow> cut = bobEast.Board(kBoard, 1);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1].userId, bob.credentials.userId);
    EXPECT_EQ(cut[1].rank, 2);
}

TEST_F(SharedPlayerBaseTest, ADatabaseAwayIsAnsweredAsSuchAndTheServerServesAgainWhenItReturns) {
    auto server = StartServer();
    ASSERT_TRUE(server->Started());
    GameServicesPlayer ann(server->Port());
    ASSERT_TRUE(ann.SignIn({}, "Ann").ok);
    ASSERT_TRUE(ann.Report(kBoard, played[0]).ok);

    postgres->Stop();
    EXPECT_EQ(ReportFailure(ann, 1), NetErrorCode::StoreFailed);
    GameServicesPlayer bob(server->Port());
    const ServiceReply signUp = bob.SignIn({}, "Bob");
    EXPECT_FALSE(signUp.ok);
    EXPECT_EQ(signUp.code, NetErrorCode::StoreFailed);

    ASSERT_TRUE(postgres->Start());
    const std::vector<LeaderboardRow> kept = ann.Board(kBoard);
    ASSERT_EQ(kept.size(), 1u) << "nothing of the gap was written";
    EXPECT_EQ(kept[0].score, Total(0));
    EXPECT_TRUE(ann.Report(kBoard, played[2]).ok);
    EXPECT_TRUE(bob.SignIn({}, "Bob").ok);
    const std::vector<LeaderboardRow> after = ann.Board(kBoard);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].score, Total(2));
    EXPECT_EQ(ann.FetchReplay(kBoard, ann.credentials.userId), ReplayCodec::Encode(played[2]))
        << "the best row keeps the replay of its score";
}

TEST_F(SharedPlayerBaseTest, AServerKilledMidReportLeavesEveryAccountAndScoreWhole) {
    std::vector<AccountCredentials> accounts;
    {
        auto server = StartServer();
        ASSERT_TRUE(server->Started());
        std::vector<std::unique_ptr<GameServicesPlayer>> players;
        for (int i = 0; i < 4; ++i) {
            players.push_back(std::make_unique<GameServicesPlayer>(server->Port()));
            ASSERT_TRUE(players.back()->SignIn({}, "P" + std::to_string(i)).ok);
            accounts.push_back(players.back()->credentials);
        }
        // Reports in flight from every player, and the server killed while it answers them.
        std::atomic<bool> killed{false};
        std::vector<std::thread> reporting;
        for (auto& player : players)
            reporting.emplace_back([&killed, &player] {
                int inFlight = 0;
                size_t sent = 0;
                const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
                while (!killed && std::chrono::steady_clock::now() < until) {
                    auto reportNext = [&] {
                        const Replay& replay = played[sent++ % played.size()];
                        return player->client.ReportScore(
                            kBoard, replay.outcome.playerTotal, ReplayCodec::Encode(replay),
                            [&inFlight](const ServiceReply&, bool) { --inFlight; });
                    };
                    while (inFlight < static_cast<int>(kRequestsQueued) && reportNext())
                        ++inFlight;
                    player->client.Service();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        server->Kill();
        killed = true;
        for (std::thread& t : reporting)
            t.join();
    }
    auto server = StartServer();
    ASSERT_TRUE(server->Started());
    GameServicesPlayer reader(server->Port());
    for (const AccountCredentials& account : accounts)
        EXPECT_TRUE(GameServicesPlayer(server->Port()).SignIn(account, "").ok) << account.userId;
    const std::vector<LeaderboardRow> rows = reader.Board(kBoard, 100);
    EXPECT_FALSE(rows.empty()) << "reports were kept before the kill";
    EXPECT_LE(rows.size(), accounts.size());
    for (const LeaderboardRow& row : rows) {
        EXPECT_TRUE(std::any_of(accounts.begin(), accounts.end(),
                                [&](const AccountCredentials& a) { return a.userId == row.userId; }));
        EXPECT_TRUE(std::any_of(played.begin(), played.end(), [&](const Replay& r) {
            return r.outcome.playerTotal == row.score;
        })) << row.score;
    }
}

}  // namespace
}  // namespace stel
