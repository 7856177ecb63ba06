// The accounts and leaderboards file: accounts and best scores kept across a reopen, what clients send
// stored as text, and a store that cannot write saying why.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "server/SqliteAccountStore.h"

namespace stel {
namespace {

// Runs the store against a real SQLite file in a directory of the test's own, made with the
// fixture and removed after the test body. Stores are locals of the tests, so they are closed
// before the directory goes. The tests read back what was written through the same store or a
// second one, and use a separate raw SQLite connection to hold the lock against it.
class SqliteAccountStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteAccountStore> OpenStore(std::chrono::milliseconds lockWait = std::chrono::seconds(2)) {
        std::string error;
        auto store = SqliteAccountStore::Open(path, error, lockWait);
        // EXPECT, because a fatal ASSERT returns no value and cannot be used in a function that
        // returns one.
        EXPECT_TRUE(store) << error;
        return store;
    }
    static AccountRecord Account(const std::string& name) { return {std::string(32, 'h'), name, "ie"}; }

    void TearDown() override { std::filesystem::remove_all(dir); }

    // The process id and test name keep tests running side by side out of each other's files. This
    // member must stay above path, whose initialiser reads it.
    std::filesystem::path dir = [] {
        auto made = std::filesystem::temp_directory_path() /
                    ("stelmark-board-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(made);
        return made;
    }();
    std::string path = (dir / "accounts.db").string();
};

TEST_F(SqliteAccountStoreTest, BestScoresAndAccountsOutliveAReopen) {
    {
        auto store = OpenStore();
        ASSERT_EQ(store->AddAccount("ann", Account("Ann")), StoreStatus::Ok);
        ASSERT_EQ(store->AddAccount("bob", Account("Bob")), StoreStatus::Ok);
        // The refused duplicate must also leave the first record alone: the name read after the
        // reopen is still "Ann".
        EXPECT_EQ(store->AddAccount("ann", Account("Ann again")), StoreStatus::Failed) << "ids are unique";
        bool improved = false;
        EXPECT_EQ(store->KeepBest("versus", "ann", 42, improved), StoreStatus::Ok);
        EXPECT_TRUE(improved);
        // A lower score is not an error: the status stays Ok and only improved tells that 42 was
        // kept over 30.
        EXPECT_EQ(store->KeepBest("versus", "ann", 30, improved), StoreStatus::Ok);
        EXPECT_FALSE(improved);
        EXPECT_EQ(store->KeepBest("versus", "bob", 51, improved), StoreStatus::Ok);
    }
    // The first store went out of scope with the block above, so these reads can only be served
    // from the file.
    auto store = OpenStore();
    AccountRecord ann;
    ASSERT_EQ(store->FindAccount("ann", ann), StoreStatus::Ok);
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.secretHash, std::string(32, 'h'));
    std::vector<LeaderboardEntry> top;
    ASSERT_EQ(store->Top("versus", 10, top), StoreStatus::Ok);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, "Bob");
    EXPECT_EQ(top[0].score, 51);
    EXPECT_EQ(top[1].userId, "ann");
    EXPECT_EQ(top[1].score, 42);
    // The vector still holds two rows from the last call, so a size of 1 shows both the limit and
    // that old rows are replaced, not added to.
    ASSERT_EQ(store->Top("versus", 1, top), StoreStatus::Ok);
    EXPECT_EQ(top.size(), 1u);
}

TEST_F(SqliteAccountStoreTest, WhatClientsSendIsStoredAsTextAndAScoreNeedsAnAccount) {
    auto store = OpenStore();
    // Pasted into a statement, the quote in each string would end the literal and the rest would
    // run as SQL.
    const std::string quoted = "Ann'); DELETE FROM accounts; --";
    const std::string board = "versus'; DROP TABLE scores; --";
    ASSERT_EQ(store->AddAccount("ann", Account(quoted)), StoreStatus::Ok);
    bool improved = false;
    EXPECT_EQ(store->KeepBest(board, "ann", 5, improved), StoreStatus::Ok);
    EXPECT_EQ(store->KeepBest(board, "not-an-account", 9, improved), StoreStatus::NotFound);
    EXPECT_EQ(store->UpdateProfile("not-an-account", "X", "xx"), StoreStatus::NotFound);
    std::vector<LeaderboardEntry> top;
    ASSERT_EQ(store->Top(board, 10, top), StoreStatus::Ok);
    // One row, though the unknown id offered a higher 9: the NotFound score left nothing behind.
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].name, quoted);
    EXPECT_EQ(store->UpdateProfile("ann", "Ann B", "nz"), StoreStatus::Ok);
    AccountRecord ann;
    ASSERT_EQ(store->FindAccount("ann", ann), StoreStatus::Ok);
    EXPECT_EQ(ann.name, "Ann B");
    EXPECT_EQ(ann.country, "nz");
}

TEST_F(SqliteAccountStoreTest, AWriteThatCannotHaveTheLockFailsAndSaysWhy) {
    // No lock wait, so the blocked write fails at once instead of after the default two seconds.
    auto store = OpenStore(std::chrono::milliseconds(0));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock right away rather than at the first write, and holds it until the
    // ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(store->AddAccount("ann", Account("Ann")), StoreStatus::Failed);
    EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store->AddAccount("ann", Account("Ann")), StoreStatus::Ok) << "the lock gone, it writes again";
}

TEST_F(SqliteAccountStoreTest, AnUnopenableFileSaysWhy) {
    std::string error;
    // SQLite creates a missing file but not missing directories, so this open has to fail.
    EXPECT_FALSE(SqliteAccountStore::Open((dir / "no" / "such" / "x.db").string(), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace stel
