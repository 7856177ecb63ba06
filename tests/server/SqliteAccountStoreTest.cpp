// The accounts and leaderboards file: issued ids, best scores kept across a reopen, refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>
#include "server/LeaderboardStore.h"

namespace stel {
namespace {

class LeaderboardStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<LeaderboardStore> OpenStore() {
        std::string error;
        auto store = LeaderboardStore::Open(path, error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir = [] {
        auto made = std::filesystem::temp_directory_path() /
                    ("stelmark-board-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(made);
        return made;
    }();
    std::string path = (dir / "accounts.db").string();
};

TEST_F(LeaderboardStoreTest, BestScoresAndAccountsOutliveAReopen) {
    std::string ann, bob;
    {
        auto store = OpenStore();
        ann = store->CreateAccount("Ann").value().userId;
        bob = store->CreateAccount("Bob").value().userId;
        EXPECT_NE(ann, bob);
        EXPECT_EQ(store->Report("versus", ann, 420), ReportResult::Kept);
        EXPECT_EQ(store->Report("versus", ann, 300), ReportResult::NotBetter);
        EXPECT_EQ(store->Report("versus", bob, 510), ReportResult::Kept);
    }
    auto store = OpenStore();
    EXPECT_TRUE(store->HasAccount(ann));
    const auto top = store->Top("versus", 10);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, "Bob");
    EXPECT_EQ(top[0].score, 510);
    EXPECT_EQ(top[1].userId, ann);
    EXPECT_EQ(top[1].score, 420);
    EXPECT_EQ(store->Top("versus", 1).size(), 1u);
}

TEST_F(LeaderboardStoreTest, BadOrOversizedReportsAreRefusedAndLeaveNothing) {
    auto store = OpenStore();
    const std::string ann = store->CreateAccount("Ann").value().userId;
    struct Case {
        std::string board;
        std::string user;
        int64_t score;
        ReportResult result;
    };
    const Case cases[] = {
        {"versus", "not-an-account", 10, ReportResult::UnknownUser},
        {"", ann, 10, ReportResult::BadBoard},
        {std::string(LeaderboardStore::kMaxBoardLength + 1, 'a'), ann, 10, ReportResult::BadBoard},
        {"versus'; DROP TABLE scores; --", ann, 10, ReportResult::BadBoard},
        {"versus", ann, -1, ReportResult::BadScore},
        {"versus", ann, LeaderboardStore::kMaxScore + 1, ReportResult::BadScore},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store->Report(c.board, c.user, c.score), c.result) << c.board << " " << c.score;
    EXPECT_TRUE(store->Top("versus", 10).empty());
    EXPECT_EQ(store->Report(std::string(LeaderboardStore::kMaxBoardLength, 'a'), ann, 0), ReportResult::Kept);
}

TEST_F(LeaderboardStoreTest, NamesAreStoredAsTextAndCutToTheirBound) {
    auto store = OpenStore();
    const std::string quoted = "Ann'); DELETE FROM accounts; --";
    const std::string ann = store->CreateAccount(quoted).value().userId;
    const std::string long_ = store->CreateAccount(std::string(100, 'x')).value().userId;
    store->Report("versus", ann, 5);
    store->Report("versus", long_, 4);
    const auto top = store->Top("versus", 10);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, quoted);
    EXPECT_EQ(top[1].name.size(), LeaderboardStore::kMaxNameLength);
}

TEST_F(LeaderboardStoreTest, AnAccountIsProvedByItsSecretWhichTheFileDoesNotHold) {
    IssuedAccount ann;
    {
        auto store = OpenStore();
        ann = store->CreateAccount("Ann").value();
        EXPECT_EQ(ann.secret.size(), 32u);
        EXPECT_NE(ann.secret, ann.userId);
    }
    auto store = OpenStore();
    EXPECT_TRUE(store->SignIn(ann.userId, ann.secret, "Ann"));
    EXPECT_FALSE(store->SignIn(ann.userId, ann.secret.substr(1), "Ann"));
    EXPECT_FALSE(store->SignIn(ann.userId, "", "Ann"));
    EXPECT_FALSE(store->SignIn("not-an-account", ann.secret, "Ann"));
    // A sign-in renames the account and moves its country, unless it leaves them empty.
    EXPECT_TRUE(store->SignIn(ann.userId, ann.secret, "Ann B", "nz"));
    EXPECT_TRUE(store->SignIn(ann.userId, ann.secret, "", ""));
    store->Report("versus", ann.userId, 1);
    EXPECT_EQ(store->Top("versus", 1).at(0).name, "Ann B");
    EXPECT_EQ(store->Top("versus", 1).at(0).country, "nz");
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(bytes.find(ann.userId), std::string::npos);
    EXPECT_EQ(bytes.find(ann.secret), std::string::npos);
}

TEST_F(LeaderboardStoreTest, AnUnopenableFileSaysWhy) {
    std::string error;
    EXPECT_FALSE(LeaderboardStore::Open((dir / "no" / "such" / "x.db").string(), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace stel
