// The rules of accounts and leaderboards over a real SQLite store: sign-in by challenge, reports within
// each board's range and rate and proved by their replays, the best rows' replays kept for any player to
// fetch, new accounts at a bounded rate per address, and store failures said.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "replay/ReplayCodec.h"
#include "server/AccountService.h"
#include "server/SqliteAccountStore.h"
#include "services/net/SignInProof.h"
#include "tests/server/LadderBoardLimits.h"
#include "tests/support/ReplaySample.h"
#include "tests/support/ScriptedProver.h"

namespace stel {
namespace {

constexpr uint32_t kHome = 0x0100007f, kAway = 0x0200007f;

class AccountServiceTest : public ::testing::Test {
protected:
    void SetUp() override { Open({}); }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void Open(AccountRules rules, std::chrono::milliseconds lockWait = std::chrono::seconds(2)) {
        service.reset();
        std::string error;
        auto store = SqliteAccountStore::Open(path, error, lockWait);
        ASSERT_TRUE(store) << error;
        service = std::make_unique<AccountService>(std::move(store), testing::LadderBoardLimits(), rules);
    }
    // A request of the connection session.
    AccountAnswer Ask(SessionId session, const ClientMessage& m, uint32_t address = kHome) {
        return service->Handle({session, address, m, now});
    }
    // A new account, to which the connection is then signed in: its id and secret.
    std::pair<std::string, std::string> NewAccount(SessionId session, const std::string& name,
                                                   uint32_t address = kHome) {
        AccountAnswer a = Ask(session, SignInMsg{"", "", name, "ie"}, address);
        const auto* in = std::get_if<SignedInMsg>(&a.message);
        EXPECT_TRUE(in) << "no account made for " << name;
        return in ? std::pair{in->userId, in->secret} : std::pair<std::string, std::string>{};
    }
    std::string Challenge(SessionId session) {
        const AccountAnswer answer = Ask(session, RequestChallengeMsg{});
        const auto* challenge = std::get_if<ChallengeMsg>(&answer.message);
        EXPECT_TRUE(challenge);
        return challenge ? challenge->nonce : "";
    }
    // Signs the connection in with a fresh challenge, answered with secret.
    AccountAnswer SignIn(SessionId session, const std::string& userId, const std::string& secret,
                         const std::string& name = "") {
        const std::string nonce = Challenge(session);
        EXPECT_EQ(nonce.size(), 32u);
        return Ask(session, SignInMsg{userId, SignInProof::Answer(secret, nonce), name, ""});
    }
    // A report with the replay of a ladder level that made the score, its proof's verdict given at once.
    AccountAnswer Report(SessionId session, const std::string& board, int32_t score,
                         const ReplayVerdict& verdict = testing::ScriptedProver::PlaysBack()) {
        return Report(session, board, score, ReplayCodec::Encode(testing::ReplayScoring(score)), verdict);
    }
    AccountAnswer Report(SessionId session, const std::string& board, int32_t score,
                         std::vector<uint8_t> replay,
                         const ReplayVerdict& verdict = testing::ScriptedProver::PlaysBack()) {
        const AccountRequest request{session, kHome, ReportScoreMsg{board, score, std::move(replay)}, now};
        AccountAnswer answer = service->Handle(request);
        return answer.claim ? service->Settle(request, *answer.claim, verdict) : answer;
    }
    std::vector<LeaderboardRow> Board(const std::string& board) {
        const AccountAnswer fetched = Ask(99, FetchLeaderboardMsg{board, 0});
        const auto* rows = std::get_if<LeaderboardMsg>(&fetched.message);
        EXPECT_TRUE(rows);
        return rows ? rows->rows : std::vector<LeaderboardRow>{};
    }
    static NetErrorCode Failure(const AccountAnswer& a) {
        const auto* f = std::get_if<OperationFailedMsg>(&a.message);
        return f ? f->code : NetErrorCode{};
    }

    std::filesystem::path dir = [] {
        auto made = std::filesystem::temp_directory_path() /
                    ("stelmark-service-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(made);
        return made;
    }();
    std::string path = (dir / "accounts.db").string();
    std::unique_ptr<AccountService> service;
    double now = 100;
};

TEST_F(AccountServiceTest, OnlyAnAnswerToTheChallengeGivenSignsInAndNoAnswerServesTwice) {
    const auto [ann, secret] = NewAccount(1, "Ann");
    ASSERT_EQ(secret.size(), SignInProof::kSecretLength);
    const AccountAnswer in = SignIn(2, ann, secret, "Ann B");
    ASSERT_TRUE(std::holds_alternative<SignedInMsg>(in.message));
    EXPECT_EQ(in.signedInAs, ann);
    EXPECT_TRUE(std::get<SignedInMsg>(in.message).secret.empty()) << "the secret is told only once";

    // A recorded exchange of connection 3: the nonce and the answer seen on the wire.
    const std::string nonce = Challenge(3);
    const std::string proof = SignInProof::Answer(secret, nonce);
    EXPECT_EQ(proof.find(secret), std::string::npos) << "the secret is not in the answer";
    Challenge(4);  // another connection's own challenge
    Challenge(5);
    struct Case {
        const char* what;
        SessionId session;
        SignInMsg signIn;
    };
    const Case refused[] = {
        {"replayed on a connection with a challenge of its own", 4, {ann, proof, "", ""}},
        {"replayed on a connection that asked for none", 6, {ann, proof, "", ""}},
        {"the secret itself", 5, {ann, secret, "", ""}},
    };
    for (const Case& c : refused) {
        const AccountAnswer a = Ask(c.session, c.signIn);
        EXPECT_EQ(Failure(a), NetErrorCode::SignInRefused) << c.what;
        EXPECT_TRUE(a.signedInAs.empty()) << c.what;
    }
    const std::pair<const char*, SignInMsg> wrong[] = {
        {"a wrong secret", {ann, SignInProof::Answer(std::string(32, '0'), nonce), "", ""}},
        {"its kept hash", {ann, SignInProof::HashOf(secret), "", ""}},
        {"an unknown account", {"nobody", proof, "", ""}},
    };
    for (const auto& [what, signIn] : wrong) {
        Challenge(7);
        EXPECT_EQ(Failure(Ask(7, signIn)), NetErrorCode::SignInRefused) << what;
    }
    EXPECT_EQ(Ask(3, SignInMsg{ann, proof, "", ""}).signedInAs, ann) << "its own challenge";
    EXPECT_EQ(Failure(Ask(3, SignInMsg{ann, proof, "", ""})), NetErrorCode::SignInRefused) << "spent";
}

TEST_F(AccountServiceTest, ASignInTakesTheNameAndCountryGivenCutAtACharacterAndKeepsThemWhenEmpty) {
    const auto [ann, secret] = NewAccount(1, "Ann");
    // 31 bytes, then a two-byte letter across the 32-byte bound.
    const std::string name = std::string(31, 'x') + "\xc3\xa9" + "z";
    const AccountAnswer in = SignIn(2, ann, secret, name);
    ASSERT_TRUE(std::holds_alternative<SignedInMsg>(in.message));
    EXPECT_EQ(std::get<SignedInMsg>(in.message).displayName, std::string(31, 'x'));
    EXPECT_EQ(std::get<SignedInMsg>(SignIn(2, ann, secret, "").message).displayName, std::string(31, 'x'));
    EXPECT_EQ(Failure(Ask(3, SignInMsg{"", "", "bad\nname", ""})), NetErrorCode::BadMessage);
    // Names are UTF-8, which every store keeps as text: a stray byte, an overlong slash, a surrogate.
    for (const char* name : {"Ann\xff", "\xc0\xaf", "\xed\xa0\x80", "\xe9t\xe9"})
        EXPECT_EQ(Failure(Ask(3, SignInMsg{"", "", name, ""})), NetErrorCode::BadMessage) << name;
    EXPECT_EQ(Failure(Ask(3, SignInMsg{"", "", "Ann", "i\xe9"})), NetErrorCode::BadMessage);
    Challenge(3);
    EXPECT_EQ(Failure(Ask(3, SignInMsg{"\xff", std::string(64, '0'), "", ""})), NetErrorCode::SignInRefused);
    EXPECT_TRUE(std::holds_alternative<SignedInMsg>(
        Ask(4, SignInMsg{"", "", "\xf0\x9f\x8e\xaf Zo\xc3\xab", ""}).message));
}

TEST_F(AccountServiceTest, ASignedInReaderOfABoardGetsItsOwnRankUnderTheBest) {
    const std::string ann = NewAccount(1, "Ann").first;
    Report(1, "ladder", 10);
    for (SessionId other = 2; other <= 4; ++other) {
        NewAccount(other, "p" + std::to_string(other), kAway + static_cast<uint32_t>(other));
        Report(other, "ladder", static_cast<int32_t>(10 * other));
    }
    const AccountAnswer fetched = Ask(1, FetchLeaderboardMsg{"ladder", 2});
    const auto* board = std::get_if<LeaderboardMsg>(&fetched.message);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->rows.size(), 3u);
    EXPECT_EQ(board->rows[0].score, 40);
    EXPECT_EQ(board->rows[1].score, 30);
    EXPECT_EQ(board->rows[2].userId, ann);
    EXPECT_EQ(board->rows[2].rank, 4);
    EXPECT_EQ(board->rows[2].displayName, "Ann");
    EXPECT_EQ(board->rows[2].score, 10);
    NewAccount(5, "Noscore");
    const AccountAnswer unranked = Ask(5, FetchLeaderboardMsg{"ladder", 2});
    ASSERT_TRUE(std::holds_alternative<LeaderboardMsg>(unranked.message));
    EXPECT_EQ(std::get<LeaderboardMsg>(unranked.message).rows.size(), 2u) << "no score, no rank";
}

TEST_F(AccountServiceTest, AReportCountsForTheConnectionsAccountWithinTheBoardsRange) {
    EXPECT_EQ(Failure(Report(1, "ladder", 40)), NetErrorCode::NotSignedIn);
    const std::string ann = NewAccount(1, "Ann").first;
    struct Case {
        std::string board;
        int32_t score;
        NetErrorCode code;  // {} when kept
    };
    const Case cases[] = {
        {"versus", 40, NetErrorCode::BadLeaderboard},
        {"ladder", -1, NetErrorCode::ScoreOutOfRange},
        {"ladder", 51, NetErrorCode::ScoreOutOfRange},
        {"ladder", 1'000'000'000, NetErrorCode::ScoreOutOfRange},
        {"ladder", 50, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Failure(Report(1, c.board, c.score)), c.code) << c.board << " " << c.score;
    const AccountAnswer fetched = Ask(2, FetchLeaderboardMsg{"ladder", 0});
    const auto* board = std::get_if<LeaderboardMsg>(&fetched.message);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->rows.size(), 1u);
    EXPECT_EQ(board->rows[0].userId, ann);
    EXPECT_EQ(board->rows[0].score, 50);
    EXPECT_EQ(Failure(Ask(2, FetchLeaderboardMsg{"versus", 0})), NetErrorCode::BadLeaderboard);
    service->Forget(1);
    EXPECT_EQ(Failure(Report(1, "ladder", 10)), NetErrorCode::NotSignedIn) << "a closed connection";
}

TEST_F(AccountServiceTest, ReportsPerAccountAndNewAccountsPerAddressKeepTheirRate) {
    Open({2, 3});
    NewAccount(1, "Ann");
    NewAccount(2, "Bob");
    EXPECT_EQ(Failure(Ask(3, SignInMsg{"", "", "Cy", ""})), NetErrorCode::RateLimited) << "a third a minute";
    NewAccount(3, "Cy", kAway);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Failure(Report(1, "ladder", i + 1)), NetErrorCode{}) << i;
    EXPECT_EQ(Failure(Report(1, "ladder", 40, {1, 2, 3})), NetErrorCode::ScoreNotProven)
        << "counted all the same";
    EXPECT_EQ(Failure(Report(1, "ladder", 3)), NetErrorCode::RateLimited);
    EXPECT_EQ(Failure(Report(2, "ladder", 3)), NetErrorCode{}) << "each account its own";
    now += 20;  // a third of a minute: one report more
    EXPECT_EQ(Failure(Report(1, "ladder", 4)), NetErrorCode{});
    EXPECT_EQ(Failure(Report(1, "ladder", 5)), NetErrorCode::RateLimited);
}

TEST_F(AccountServiceTest, AStoreThatCannotWriteIsAnsweredAsSuchAndLoggedWithItsCause) {
    const auto [ann, secret] = NewAccount(1, "Ann");
    Open({}, std::chrono::milliseconds(0));
    SignIn(1, ann, secret);
    auto log = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
    spdlog::default_logger()->sinks().push_back(log);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(Failure(Ask(2, SignInMsg{"", "", "Bob", ""})), NetErrorCode::StoreFailed);
    EXPECT_EQ(Failure(Report(1, "ladder", 10)), NetErrorCode::StoreFailed);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    spdlog::default_logger()->sinks().pop_back();
    const auto lines = log->last_formatted();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("making an account failed: database is locked"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("keeping a score failed: database is locked"), std::string::npos) << lines[1];
}

// A score stands only when its replay is of a match the board takes, of this game, whole, and of the score
// reported, and plays back; each refusal says why, and nothing of it is kept.
TEST_F(AccountServiceTest, AReportIsKeptOnlyWhenItsReplayProvesIt) {
    NewAccount(1, "Ann");
    Replay versus = testing::ReplayScoring(30);
    versus.kind = MatchKind::Versus;
    versus.gameMode = static_cast<int32_t>(MConstants::GAME_MODES::MULTI_PLAYER);
    Replay online = versus;
    online.online = true;
    Replay older = testing::ReplayScoring(30);
    older.gameVersion = "0.9.4";
    Replay impossible = testing::ReplayScoring(30);
    impossible.controls[2].aim.yaw = 90.0f;
    std::vector<uint8_t> damaged = ReplayCodec::Encode(testing::ReplayScoring(30));
    damaged[40] ^= 1;
    const struct {
        const char* what;
        std::vector<uint8_t> replay;
        const char* why;
    } cases[] = {
        {"none", {}, "a score stands only with the replay of the match that made it"},
        {"damaged", damaged, "This replay is damaged: its checksum does not match."},
        {"of another version", ReplayCodec::Encode(older), "This replay was recorded by Stelmark 0.9.4"},
        {"of impossible shots", ReplayCodec::Encode(impossible), "it aims outside the screen"},
        {"of a kind the board does not take", ReplayCodec::Encode(versus),
         "takes no score of a versus match"},
        {"of an online match", ReplayCodec::Encode(online), "a score of an online match is not proved"},
        {"of another score", ReplayCodec::Encode(testing::ReplayScoring(20)),
         "the replay's match scored 20, not the 30"},
    };
    for (const auto& c : cases) {
        now += 60;  // clear of the rate
        const AccountAnswer a = Report(1, "ladder", 30, c.replay);
        const auto* f = std::get_if<OperationFailedMsg>(&a.message);
        ASSERT_TRUE(f) << c.what;
        EXPECT_EQ(f->code, NetErrorCode::ScoreNotProven) << c.what;
        EXPECT_NE(f->message.find(c.why), std::string::npos) << c.what << ": " << f->message;
    }
    now += 60;
    const AccountAnswer stopped =
        Report(1, "ladder", 30, testing::ScriptedProver::DiffersAt("its shot 2 scored 7"));
    EXPECT_EQ(std::get<OperationFailedMsg>(stopped.message).message, "its shot 2 scored 7");
    EXPECT_TRUE(Board("ladder").empty()) << "nothing refused was kept";
}

// A proof at a time for an account, however many connections report for it; the prover without room for
// another says so, and the account may report again once answered.
TEST_F(AccountServiceTest, AnAccountWaitsForOneProofBeforeItsNext) {
    const auto [ann, secret] = NewAccount(1, "Ann");
    SignIn(2, ann, secret);
    const AccountRequest first{
        1, kHome, ReportScoreMsg{"ladder", 30, ReplayCodec::Encode(testing::ReplayScoring(30))}, now};
    AccountAnswer pending = service->Handle(first);
    ASSERT_TRUE(pending.claim);
    EXPECT_EQ(pending.claim->accountId, ann);
    EXPECT_EQ(Failure(Report(2, "ladder", 20)), NetErrorCode::RateLimited)
        << "the other connection waits too";
    EXPECT_TRUE(std::holds_alternative<ScoreReportedMsg>(
        service->Settle(first, *pending.claim, testing::ScriptedProver::PlaysBack()).message));
    AccountAnswer next = service->Handle(
        {2, kHome, ReportScoreMsg{"ladder", 40, ReplayCodec::Encode(testing::ReplayScoring(40))}, now});
    ASSERT_TRUE(next.claim);
    EXPECT_EQ(Failure(service->ProverBusy(*next.claim)), NetErrorCode::RateLimited);
    EXPECT_EQ(Failure(Report(2, "ladder", 40)), NetErrorCode{}) << "free again once answered";
}

// The best rows keep the replays of their scores, marked on the board and fetched by anyone; a row pushed
// out of them loses its replay, and a row with none says so.
TEST_F(AccountServiceTest, TheBestRowsKeepTheirReplaysForAnyoneToFetch) {
    Open({0, 0, 2});
    const std::vector<uint8_t> annReplay = ReplayCodec::Encode(testing::ReplayScoring(30));
    const std::string ann = NewAccount(1, "Ann").first;
    const std::string bob = NewAccount(2, "Bob").first;
    const std::string cy = NewAccount(3, "Cy").first;
    ASSERT_EQ(Failure(Report(1, "ladder", 30, annReplay)), NetErrorCode{});
    ASSERT_EQ(Failure(Report(2, "ladder", 20)), NetErrorCode{});
    ASSERT_EQ(Failure(Report(3, "ladder", 40)), NetErrorCode{});
    const std::vector<LeaderboardRow> rows = Board("ladder");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].userId, cy);
    EXPECT_TRUE(rows[0].hasReplay);
    EXPECT_TRUE(rows[1].hasReplay);
    EXPECT_EQ(rows[2].userId, bob);
    EXPECT_FALSE(rows[2].hasReplay) << "pushed out of the best two";
    const AccountAnswer fetched = Ask(4, FetchReplayMsg{"ladder", ann});
    ASSERT_TRUE(std::holds_alternative<ReplayMsg>(fetched.message));
    EXPECT_EQ(std::get<ReplayMsg>(fetched.message).replay, annReplay);
    EXPECT_EQ(Failure(Ask(4, FetchReplayMsg{"ladder", bob})), NetErrorCode::NoReplayKept);
    EXPECT_EQ(Failure(Ask(4, FetchReplayMsg{"versus", ann})), NetErrorCode::BadLeaderboard);
}

TEST_F(AccountServiceTest, TheFileKeepsNoSecret) {
    const auto [ann, secret] = NewAccount(1, "Ann");
    service.reset();
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(bytes.find(ann), std::string::npos);
    EXPECT_EQ(bytes.find(secret), std::string::npos);
}

}  // namespace
}  // namespace stel
