// The accounts thread with a prover behind it: a report waits for its proof while other connections are
// answered, the reporting connection's later requests keep their order behind it, and a prover without
// room refuses the report. Then the server's own prover, which plays real replays again on its thread.
// The threads are real, so each answer is waited for, within seconds.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>

#include <unistd.h>

#include "engine/platform/Content.h"
#include "replay/ReplayCodec.h"
#include "server/ReplayProver.h"
#include "server/SqliteAccountStore.h"
#include "server/StoreThread.h"
#include "tests/server/LadderBoardLimits.h"
#include "tests/support/RecordedReplay.h"
#include "tests/support/ReplaySample.h"
#include "tests/support/ScriptedProver.h"

namespace stel {
namespace {

constexpr auto kAnswerPatience = std::chrono::seconds(10);

// The answers handed back, by the connection they answer, in the order they came.
class Answers {
public:
    StoreThread::Handback Handback() {
        return [](std::function<void()> task) { task(); };
    }
    std::function<void(AccountAnswer)> For(SessionId session) {
        return [this, session](AccountAnswer answer) {
            std::lock_guard lock(mutex_);
            got_.push_back({session, std::move(answer.message)});
            changed_.notify_all();
        };
    }
    // Waits until count answers have come; false when they do not within the patience.
    bool Wait(size_t count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, kAnswerPatience, [&] { return got_.size() >= count; });
    }
    std::vector<std::pair<SessionId, ServerMessage>> Got() {
        std::lock_guard lock(mutex_);
        return got_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<SessionId, ServerMessage>> got_;
};

class StoreThreadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir);
        std::string error;
        auto store = SqliteAccountStore::Open((dir / "accounts.db").string(), error);
        ASSERT_TRUE(store) << error;
        thread = std::make_unique<StoreThread>(
            std::make_unique<AccountService>(std::move(store), testing::LadderBoardLimits(), AccountRules{}),
            &prover);
        queue = thread->QueueFor(answers.Handback());
    }
    void TearDown() override {
        queue.reset();
        thread.reset();
        std::filesystem::remove_all(dir);
    }
    void Ask(SessionId session, ClientMessage m) {
        queue->Submit({session, 0x0100007f, std::move(m), 0}, answers.For(session));
    }
    static ReportScoreMsg Report(int32_t score) {
        return {"ladder", score, ReplayCodec::Encode(testing::ReplayScoring(score))};
    }

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("stelmark-store-thread-" + std::to_string(::getpid()));
    testing::ScriptedProver prover{std::nullopt, 1};  // each proof held until settled; room for one
    Answers answers;
    std::unique_ptr<StoreThread> thread;
    std::unique_ptr<IAccountQueue> queue;
};

TEST_F(StoreThreadTest, AReportWaitsForItsProofAndOnlyItsConnectionWaitsWithIt) {
    Ask(1, SignInMsg{"", "", "Ann", ""});
    Ask(1, Report(30));
    Ask(1, FetchLeaderboardMsg{"ladder", 0});
    Ask(2, FetchLeaderboardMsg{"ladder", 0});
    ASSERT_TRUE(answers.Wait(2)) << "the sign-in and the other connection's read";
    std::vector<std::pair<SessionId, ServerMessage>> got = answers.Got();
    EXPECT_EQ(got[1].first, 2u);
    EXPECT_TRUE(std::get<LeaderboardMsg>(got[1].second).rows.empty()) << "nothing kept before the proof";
    EXPECT_EQ(prover.held(), 1u);

    ASSERT_TRUE(prover.Settle(testing::ScriptedProver::PlaysBack()));
    ASSERT_TRUE(answers.Wait(4));
    got = answers.Got();
    ASSERT_TRUE(std::holds_alternative<ScoreReportedMsg>(got[2].second)) << "the report first";
    EXPECT_EQ(got[2].first, 1u);
    const auto& board = std::get<LeaderboardMsg>(got[3].second);
    ASSERT_EQ(board.rows.size(), 1u) << "then the read it held back, which sees the score";
    EXPECT_EQ(board.rows[0].score, 30);
    EXPECT_TRUE(board.rows[0].hasReplay);
}

TEST_F(StoreThreadTest, AReportTheProverHasNoRoomForIsRefusedAsOverTheRate) {
    Ask(1, SignInMsg{"", "", "Ann", ""});
    Ask(2, SignInMsg{"", "", "Bob", ""});
    Ask(1, Report(30));
    Ask(2, Report(20));
    ASSERT_TRUE(answers.Wait(3));
    const std::vector<std::pair<SessionId, ServerMessage>> got = answers.Got();
    const auto* refused = std::get_if<OperationFailedMsg>(&got[2].second);
    ASSERT_TRUE(refused);
    EXPECT_EQ(got[2].first, 2u);
    EXPECT_EQ(refused->code, NetErrorCode::RateLimited);
    EXPECT_EQ(refused->message, "the server is proving too many scores; try again later");
    ASSERT_TRUE(prover.Settle(testing::ScriptedProver::DiffersAt("its shot 2 scored 7")));
    ASSERT_TRUE(answers.Wait(4));
    const std::vector<std::pair<SessionId, ServerMessage>> settled = answers.Got();
    const auto* unproved = std::get_if<OperationFailedMsg>(&settled[3].second);
    ASSERT_TRUE(unproved);
    EXPECT_EQ(unproved->code, NetErrorCode::ScoreNotProven);
    EXPECT_EQ(unproved->message, "its shot 2 scored 7");
}

// The server's prover plays a recorded match again on its own thread: the recording stands, an edit of
// it does not, and each verdict comes back through done.
TEST(ReplayProverTest, ARecordedMatchIsProvedAndAnEditOfItIsNot) {
    const std::optional<Replay> played = testing::RecordAutoplayed({"ladder", 3, 0, 1.0f});
    ASSERT_TRUE(played);
    Replay edited = *played;
    edited.shots[0].score += edited.shots[0].score < 10 ? 1 : -1;
    edited.outcome.playerTotal += edited.shots[0].score - played->shots[0].score;

    ReplayProver prover(Content::Directory());
    std::promise<ReplayVerdict> first, second;
    ASSERT_TRUE(prover.Prove(*played, [&](ReplayVerdict v) { first.set_value(std::move(v)); }));
    ASSERT_TRUE(prover.Prove(edited, [&](ReplayVerdict v) { second.set_value(std::move(v)); }));
    auto proved = first.get_future(), refused = second.get_future();
    ASSERT_EQ(proved.wait_for(kAnswerPatience), std::future_status::ready);
    ASSERT_EQ(refused.wait_for(kAnswerPatience), std::future_status::ready);
    const ReplayVerdict stands = proved.get(), fails = refused.get();
    EXPECT_TRUE(stands.replayed) << stands.why;
    EXPECT_FALSE(fails.replayed);
    EXPECT_NE(fails.why.find("its shot 1 scored"), std::string::npos) << fails.why;
}

}  // namespace
}  // namespace stel
