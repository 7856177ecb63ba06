// The stores of accounts and leaderboards, SQLite and PostgreSQL, held to the same behaviour by one
// suite: accounts and best scores kept across a reopen, what clients send stored as text, a player's
// own rank, concurrent reports of one account keeping the best, and a schema a newer server made
// refused, the best rows' replays kept byte for byte and dropped once their rows fall below. Then what each
// has of its own: SQLite's lock and older files, PostgreSQL's password.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include "server/AccountSchema.h"
#include "server/AccountStoreOpener.h"
#include "server/PostgresAccountStore.h"
#include "server/SqliteAccountStore.h"
#include "tests/integration/PostgresProcess.h"

namespace stel {
namespace {

std::string TestName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// One PostgreSQL for the whole program, started by the first test that needs it.
PostgresProcess* SharedPostgres() {
    static std::unique_ptr<PostgresProcess> postgres;
    if (!postgres && PostgresProcess::Missing().empty()) postgres = std::make_unique<PostgresProcess>();
    return postgres && postgres->Running() ? postgres.get() : nullptr;
}

// Where one test keeps its accounts: a fresh SQLite file, or a fresh database of the shared PostgreSQL.
class StorePlace {
public:
    virtual ~StorePlace() = default;
    // --db's value for it.
    virtual std::string Database() const = 0;
    // Runs sql on it as an operator would; false when it fails.
    virtual bool Execute(const std::string& sql) const = 0;
};

class SqlitePlace : public StorePlace {
public:
    SqlitePlace()
        : dir_(std::filesystem::temp_directory_path() /
               ("stelmark-board-" + std::to_string(::getpid()) + "-" + TestName())) {
        std::filesystem::create_directories(dir_);
    }
    ~SqlitePlace() override { std::filesystem::remove_all(dir_); }
    std::string Database() const override { return (dir_ / "accounts.db").string(); }
    bool Execute(const std::string& sql) const override {
        sqlite3* db = nullptr;
        const bool ok = sqlite3_open(Database().c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return ok;
    }

private:
    std::filesystem::path dir_;
};

class PostgresPlace : public StorePlace {
public:
    explicit PostgresPlace(const PostgresProcess& postgres) : postgres_(postgres) {
        static int made = 0;
        name_ = "t" + std::to_string(++made);
        created_ = postgres_.CreateDatabase(name_);
    }
    bool Created() const { return created_; }
    std::string Database() const override { return postgres_.Address(name_); }
    bool Execute(const std::string& sql) const override { return postgres_.Execute(name_, sql); }

private:
    const PostgresProcess& postgres_;
    std::string name_;
    bool created_ = false;
};

enum class Backend { Sqlite, Postgres };

class AccountStoreTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override {
        if (GetParam() == Backend::Sqlite) {
            place = std::make_unique<SqlitePlace>();
            return;
        }
        if (const std::string missing = PostgresProcess::Missing(); !missing.empty()) {
            if (PostgresProcess::Required()) FAIL() << missing << "; scripts/setup installs it";
            GTEST_SKIP() << missing;
        }
        PostgresProcess* postgres = SharedPostgres();
        ASSERT_TRUE(postgres) << "PostgreSQL did not start";
        auto made = std::make_unique<PostgresPlace>(*postgres);
        ASSERT_TRUE(made->Created());
        place = std::move(made);
    }
    std::unique_ptr<IAccountStore> OpenStore() {
        std::string error;
        auto store = AccountStoreOpener::Open(place->Database(), error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    static AccountRecord Account(const std::string& name) { return {std::string(32, 'h'), name, "ie"}; }

    std::unique_ptr<StorePlace> place;
};

TEST_P(AccountStoreTest, BestScoresAndAccountsOutliveAReopen) {
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        ASSERT_EQ(store->AddAccount("ann", Account("Ann")), StoreStatus::Ok);
        ASSERT_EQ(store->AddAccount("bob", Account("Bob")), StoreStatus::Ok);
        EXPECT_EQ(store->AddAccount("ann", Account("Ann again")), StoreStatus::Failed) << "ids are unique";
        bool improved = false;
        EXPECT_EQ(store->KeepBest("versus", "ann", 42, improved), StoreStatus::Ok);
        EXPECT_TRUE(improved);
        EXPECT_EQ(store->KeepBest("versus", "ann", 30, improved), StoreStatus::Ok);
        EXPECT_FALSE(improved);
        EXPECT_EQ(store->KeepBest("versus", "bob", 51, improved), StoreStatus::Ok);
    }
    auto store = OpenStore();
    ASSERT_TRUE(store);
    AccountRecord ann;
    ASSERT_EQ(store->FindAccount("ann", ann), StoreStatus::Ok);
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.secretHash, std::string(32, 'h'));
    EXPECT_EQ(store->FindAccount("cat", ann), StoreStatus::NotFound);
    std::vector<LeaderboardEntry> top;
    ASSERT_EQ(store->Top("versus", 10, top), StoreStatus::Ok);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, "Bob");
    EXPECT_EQ(top[0].score, 51);
    EXPECT_EQ(top[1].userId, "ann");
    EXPECT_EQ(top[1].score, 42);
    ASSERT_EQ(store->Top("versus", 1, top), StoreStatus::Ok);
    EXPECT_EQ(top.size(), 1u);
}

TEST_P(AccountStoreTest, WhatClientsSendIsStoredAsTextAndAScoreNeedsAnAccount) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    const std::string quoted = "Ann'); DELETE FROM accounts; --";
    const std::string board = "versus'; DROP TABLE scores; --";
    // Every byte of a secret's hash comes back, a zero and a backslash among them.
    const std::string hash = std::string("\0\\\xff'", 4) + std::string(28, 'h');
    ASSERT_EQ(store->AddAccount("ann", {hash, quoted, "ie"}), StoreStatus::Ok);
    bool improved = false;
    EXPECT_EQ(store->KeepBest(board, "ann", 5, improved), StoreStatus::Ok);
    EXPECT_EQ(store->KeepBest(board, "not-an-account", 9, improved), StoreStatus::NotFound);
    EXPECT_EQ(store->UpdateProfile("not-an-account", "X", "xx"), StoreStatus::NotFound);
    std::vector<LeaderboardEntry> top;
    ASSERT_EQ(store->Top(board, 10, top), StoreStatus::Ok);
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].name, quoted);
    EXPECT_EQ(store->UpdateProfile("ann", "Ann B", "nz"), StoreStatus::Ok);
    AccountRecord ann;
    ASSERT_EQ(store->FindAccount("ann", ann), StoreStatus::Ok);
    EXPECT_EQ(ann.name, "Ann B");
    EXPECT_EQ(ann.country, "nz");
    EXPECT_EQ(ann.secretHash, hash);
}

TEST_P(AccountStoreTest, AnOwnRankCountsThoseAboveWithTiesInTheOrderOfTheBoard) {
    auto store = OpenStore();
    ASSERT_TRUE(store);
    const std::pair<const char*, int64_t> scores[] = {{"eve", 70}, {"bob", 90}, {"dan", 70},
                                                      {"ann", 20}, {"cat", 70}, {"fay", 95}};
    bool improved = false;
    for (const auto& [id, score] : scores) {
        ASSERT_EQ(store->AddAccount(id, Account(id)), StoreStatus::Ok);
        ASSERT_EQ(store->KeepBest("versus", id, score, improved), StoreStatus::Ok);
    }
    ASSERT_EQ(store->KeepBest("rush", "ann", 500, improved), StoreStatus::Ok);
    // Each account's rank is its place on the board as Top lists it.
    auto expectRanksOfTheBoard = [&](const char* when, size_t accounts) {
        std::vector<LeaderboardEntry> top;
        ASSERT_EQ(store->Top("versus", 10, top), StoreStatus::Ok);
        ASSERT_EQ(top.size(), accounts);
        for (size_t i = 0; i < top.size(); ++i) {
            LeaderboardEntry own;
            int64_t rank = 0;
            ASSERT_EQ(store->RankOf("versus", top[i].userId, own, rank), StoreStatus::Ok);
            EXPECT_EQ(rank, static_cast<int64_t>(i + 1)) << top[i].userId << " " << when;
            EXPECT_EQ(own.userId, top[i].userId);
            EXPECT_EQ(own.name, top[i].name);
            EXPECT_EQ(own.score, top[i].score);
        }
    };
    expectRanksOfTheBoard("as reported", 6);
    LeaderboardEntry own;
    int64_t rank = 0;
    ASSERT_EQ(store->RankOf("versus", "cat", own, rank), StoreStatus::Ok);
    EXPECT_EQ(rank, 3) << "ties in user id order";
    // Ann climbs past the ties, a worse report changes nothing, and a tie is broken.
    ASSERT_EQ(store->KeepBest("versus", "ann", 92, improved), StoreStatus::Ok);
    ASSERT_EQ(store->KeepBest("versus", "bob", 10, improved), StoreStatus::Ok);
    ASSERT_EQ(store->KeepBest("versus", "eve", 71, improved), StoreStatus::Ok);
    expectRanksOfTheBoard("after improvements", 6);
    ASSERT_EQ(store->RankOf("versus", "ann", own, rank), StoreStatus::Ok);
    EXPECT_EQ(rank, 2);
    ASSERT_EQ(store->RankOf("versus", "cat", own, rank), StoreStatus::Ok);
    EXPECT_EQ(rank, 5);
    ASSERT_EQ(store->RankOf("rush", "ann", own, rank), StoreStatus::Ok);
    EXPECT_EQ(rank, 1) << "each board ranks apart";
    // An operator removes a cheat's score: everyone under it moves up.
    ASSERT_TRUE(place->Execute("DELETE FROM scores WHERE user_id = 'fay'"));
    expectRanksOfTheBoard("after a score was removed", 5);
    ASSERT_EQ(store->RankOf("versus", "ann", own, rank), StoreStatus::Ok);
    EXPECT_EQ(rank, 1);
    EXPECT_EQ(store->RankOf("rush", "bob", own, rank), StoreStatus::NotFound);
    EXPECT_EQ(store->RankOf("versus", "not-an-account", own, rank), StoreStatus::NotFound);
}

TEST_P(AccountStoreTest, ReportsOfOneAccountThroughTwoConnectionsAtOnceKeepTheBest) {
    auto first = OpenStore(), second = OpenStore();
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->AddAccount("ann", Account("Ann")), StoreStatus::Ok);
    constexpr int kReports = 200;
    std::atomic<int64_t> best{0};
    std::atomic<int> failed{0}, improvements{0};
    auto report = [&](IAccountStore& store, unsigned seed) {
        std::mt19937 random(seed);
        for (int i = 0; i < kReports; ++i) {
            const int64_t score = std::uniform_int_distribution<int64_t>(0, 100000)(random);
            bool improved = false;
            if (store.KeepBest("versus", "ann", score, improved) != StoreStatus::Ok) {
                ++failed;
                continue;
            }
            improvements += improved;
            for (int64_t seen = best; score > seen && !best.compare_exchange_weak(seen, score);) {
            }
        }
    };
    std::thread other(report, std::ref(*second), 2u);
    report(*first, 1u);
    other.join();
    EXPECT_EQ(failed, 0) << first->LastError() << second->LastError();
    std::vector<LeaderboardEntry> top;
    ASSERT_EQ(second->Top("versus", 10, top), StoreStatus::Ok);
    ASSERT_EQ(top.size(), 1u) << "one row per account and board";
    EXPECT_EQ(top[0].score, best.load());
    // The counts of each score moved with every improvement: one account above the next.
    ASSERT_EQ(first->AddAccount("bob", Account("Bob")), StoreStatus::Ok);
    bool improved = false;
    ASSERT_EQ(first->KeepBest("versus", "bob", 0, improved), StoreStatus::Ok);
    LeaderboardEntry own;
    int64_t rank = 0;
    ASSERT_EQ(second->RankOf("versus", "bob", own, rank), StoreStatus::Ok);
    EXPECT_EQ(rank, 2);
    EXPECT_GE(improvements, 1);
    EXPECT_LE(improvements, 2 * kReports);
}

TEST_P(AccountStoreTest, AStoreANewerServerMadeIsRefusedAndSaysSo) {
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        ASSERT_EQ(store->AddAccount("ann", Account("Ann")), StoreStatus::Ok);
    }
    ASSERT_TRUE(place->Execute("UPDATE schema_version SET version = 99"));
    std::string error;
    EXPECT_FALSE(AccountStoreOpener::Open(place->Database(), error));
    EXPECT_NE(error.find("version 99"), std::string::npos) << error;
    EXPECT_NE(error.find("a newer server made it"), std::string::npos) << error;
    ASSERT_TRUE(
        place->Execute("UPDATE schema_version SET version = " + std::to_string(AccountSchema::kVersion)));
    auto store = OpenStore();
    ASSERT_TRUE(store);
    AccountRecord ann;
    EXPECT_EQ(store->FindAccount("ann", ann), StoreStatus::Ok) << "the refusal changed nothing";
}

// A replay is bytes of any value (a zero, a quote, a byte past 127), kept whole across a reopen; the rows
// that fall below the best lose theirs, and those of other boards keep theirs.
TEST_P(AccountStoreTest, TheBestRowsKeepTheirReplaysByteForByte) {
    const std::string bytes("RPLY\0'\xff\x80;--", 12);
    {
        auto store = OpenStore();
        ASSERT_TRUE(store);
        bool improved = false;
        for (const auto& [id, score] : {std::pair{"ann", 30}, {"bob", 20}, {"cy", 10}}) {
            ASSERT_EQ(store->AddAccount(id, Account(id)), StoreStatus::Ok);
            ASSERT_EQ(store->KeepBest("ladder", id, score, improved), StoreStatus::Ok);
            ASSERT_EQ(store->KeepReplay("ladder", id, bytes + id), StoreStatus::Ok);
        }
        ASSERT_EQ(store->KeepBest("rush", "cy", 5, improved), StoreStatus::Ok);
        ASSERT_EQ(store->KeepReplay("rush", "cy", bytes), StoreStatus::Ok);
        EXPECT_EQ(store->KeepReplay("ladder", "ann", bytes), StoreStatus::Ok) << "in place of the one kept";
        EXPECT_EQ(store->DropReplaysBelow("ladder", 2), StoreStatus::Ok);
    }
    auto store = OpenStore();
    ASSERT_TRUE(store);
    std::vector<std::string> kept;
    ASSERT_EQ(store->WithReplays("ladder", kept), StoreStatus::Ok);
    EXPECT_EQ(kept, (std::vector<std::string>{"ann", "bob"}));
    std::string found;
    ASSERT_EQ(store->FindReplay("ladder", "ann", found), StoreStatus::Ok);
    EXPECT_EQ(found, bytes);
    ASSERT_EQ(store->FindReplay("ladder", "bob", found), StoreStatus::Ok);
    EXPECT_EQ(found, bytes + "bob");
    EXPECT_EQ(store->FindReplay("ladder", "cy", found), StoreStatus::NotFound) << "fell below the best two";
    EXPECT_EQ(store->FindReplay("rush", "cy", found), StoreStatus::Ok) << "another board's";
    EXPECT_EQ(store->FindReplay("ladder", "nobody", found), StoreStatus::NotFound);
}

INSTANTIATE_TEST_SUITE_P(Backends, AccountStoreTest, ::testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) {
                             return info.param == Backend::Sqlite ? "Sqlite" : "Postgres";
                         });

class SqliteAccountStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteAccountStore> OpenStore(
        std::chrono::milliseconds lockWait = std::chrono::seconds(2)) {
        std::string error;
        auto store = SqliteAccountStore::Open(place.Database(), error, lockWait);
        EXPECT_TRUE(store) << error;
        return store;
    }
    SqlitePlace place;
};

TEST_F(SqliteAccountStoreTest, AWriteThatCannotHaveTheLockFailsAndSaysWhy) {
    auto store = OpenStore(std::chrono::milliseconds(0));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(place.Database().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(store->AddAccount("ann", {std::string(32, 'h'), "Ann", "ie"}), StoreStatus::Failed);
    EXPECT_NE(store->LastError().find("locked"), std::string::npos) << store->LastError();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(store->AddAccount("ann", {std::string(32, 'h'), "Ann", "ie"}), StoreStatus::Ok)
        << "the lock gone, it writes again";
}

TEST_F(SqliteAccountStoreTest, AnUnopenableFileSaysWhy) {
    std::string error;
    EXPECT_FALSE(SqliteAccountStore::Open(place.Database() + "/no/such/x.db", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SqliteAccountStoreTest, AFileMadeBeforeSchemaVersionsKeepsItsAccountsAndRanks) {
    ASSERT_TRUE(place.Execute(
        "CREATE TABLE accounts(user_id TEXT PRIMARY KEY, name TEXT NOT NULL, country TEXT NOT NULL,"
        " secret_hash BLOB NOT NULL);"
        "CREATE TABLE scores(board TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES accounts(user_id),"
        " score INTEGER NOT NULL, PRIMARY KEY(board, user_id));"
        "INSERT INTO accounts VALUES('ann', 'Ann', 'ie', x'00'), ('bob', 'Bob', 'nz', x'01');"
        "INSERT INTO scores VALUES('versus', 'ann', 40), ('versus', 'bob', 60);"));
    auto store = OpenStore();
    ASSERT_TRUE(store);
    LeaderboardEntry own;
    int64_t rank = 0;
    ASSERT_EQ(store->RankOf("versus", "ann", own, rank), StoreStatus::Ok);
    EXPECT_EQ(own.score, 40);
    EXPECT_EQ(rank, 2);
    ASSERT_TRUE(place.Execute("UPDATE schema_version SET version = 2")) << "the file now has its version";
}

// The password of an address never reaches a log or an error, whether or not the database takes it.
TEST(PostgresAccountStoreTest, APasswordIsNamedByNoLabelOrError) {
    EXPECT_EQ(AccountStoreOpener::Label("postgresql://game:s3cr%40t@db.example:5432/players?sslmode=require"),
              "postgresql://game@db.example:5432/players");
    EXPECT_EQ(AccountStoreOpener::Label("postgres://db.example/players?password=s3cret"),
              "postgresql://db.example/players");
    EXPECT_EQ(AccountStoreOpener::Label("/var/lib/stelmark/accounts.db"), "/var/lib/stelmark/accounts.db");
    std::string unread;
    EXPECT_FALSE(AccountStoreOpener::Open("postgresql://game:s3cr%zzt@db.example/players", unread));
    EXPECT_NE(unread.find("database address"), std::string::npos) << unread;
    EXPECT_EQ(unread.find("s3cr"), std::string::npos) << unread;
    EXPECT_EQ(AccountStoreOpener::Label("postgresql://game:s3cr%zzt@db.example/players").find("s3cr"),
              std::string::npos);
    if (!PostgresProcess::Missing().empty()) {
        if (PostgresProcess::Required()) FAIL() << PostgresProcess::Missing();
        GTEST_SKIP() << PostgresProcess::Missing();
    }
    PostgresProcess* postgres = SharedPostgres();
    ASSERT_TRUE(postgres) << "PostgreSQL did not start";
    const std::string wrong = "not-" + postgres->Password();
    std::string address = postgres->Address("postgres");
    address.replace(address.find(postgres->Password()), postgres->Password().size(), wrong);
    std::string error;
    EXPECT_FALSE(AccountStoreOpener::Open(address, error));
    EXPECT_NE(error.find("password authentication failed"), std::string::npos) << error;
    EXPECT_EQ(error.find(wrong), std::string::npos) << error;
    EXPECT_EQ(AccountStoreOpener::Label(address).find(wrong), std::string::npos);
}

}  // namespace
}  // namespace stel
