// What one accounts operation costs the store thread on each store: SQLite in a file on this machine's
// disk, and PostgreSQL of the benchmark's own on loopback, committing to the same disk (fsync on). The
// board holds 10,000 accounts' best scores unless told; the own rank is read for the account at its
// bottom, where the most are counted above it.
#include <benchmark/benchmark.h>
#include <spdlog/fmt/fmt.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "server/AccountStoreOpener.h"
#include "tests/integration/PostgresProcess.h"

namespace stel {
namespace {

enum Backend { kSqlite, kPostgres };
enum Operation { kNewAccount, kFindAccount, kKeepBest, kTopTen, kOwnRank };
constexpr const char* kBoard = "stelmark_total_score";

PostgresProcess* Postgres() {
    static std::unique_ptr<PostgresProcess> postgres =
        PostgresProcess::Missing().empty() ? std::make_unique<PostgresProcess>(true) : nullptr;
    return postgres && postgres->Running() ? postgres.get() : nullptr;
}

// Accounts a00000.. with scores spread over the board's range; account a00000 scores 0, the lowest.
std::string FillSql(Backend backend, int accounts) {
    if (backend == kSqlite)
        return fmt::format(
            "BEGIN; CREATE TEMP TABLE n AS WITH RECURSIVE c(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM c"
            " WHERE i < {0}) SELECT i FROM c;"
            "INSERT INTO accounts SELECT printf('a%05d', i), 'P' || i, 'ie', randomblob(32) FROM n;"
            "INSERT INTO scores SELECT '{1}', printf('a%05d', i), (i * 7919) % 610 FROM n; COMMIT; ANALYZE;",
            accounts - 1, kBoard);
    return fmt::format(
        "INSERT INTO accounts SELECT 'a' || lpad(i::text, 5, '0'), 'P' || i, 'ie', sha256(i::text::bytea)"
        " FROM generate_series(0, {0}) i;"
        "INSERT INTO scores SELECT '{1}', 'a' || lpad(i::text, 5, '0'), (i * 7919) % 610"
        " FROM generate_series(0, {0}) i;",
        accounts - 1, kBoard);
}

// A fresh store of the backend holding the filled board; empty, with the reason, when there is none.
std::unique_ptr<IAccountStore> FilledStore(Backend backend, int accounts, std::string& why) {
    static int made = 0;
    const std::string name = "bench" + std::to_string(++made);
    std::string database;
    if (backend == kSqlite) {
        database = (std::filesystem::temp_directory_path() /
                    ("stelmark-store-bench-" + std::to_string(getpid()) + "-" + name + ".db"))
                       .string();
    } else {
        PostgresProcess* postgres = Postgres();
        if (!postgres || !postgres->CreateDatabase(name)) {
            why = "no PostgreSQL: " +
                  (PostgresProcess::Missing().empty() ? "it did not start" : PostgresProcess::Missing());
            return nullptr;
        }
        database = postgres->Address(name);
    }
    auto store = AccountStoreOpener::Open(database, why);
    if (!store) return nullptr;
    bool filled = false;
    if (backend == kSqlite) {
        sqlite3* db = nullptr;
        filled = sqlite3_open(database.c_str(), &db) == SQLITE_OK &&
                 sqlite3_exec(db, FillSql(backend, accounts).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
    } else {
        // Vacuumed, so that counting a rank reads the index alone.
        filled = Postgres()->Execute(name, FillSql(backend, accounts)) &&
                 Postgres()->Execute(name, "VACUUM ANALYZE");
    }
    if (!filled) why = "the board could not be filled";
    return filled ? std::move(store) : nullptr;
}

// The board's account i, or with another prefix an account of none.
std::string Id(int64_t i, char prefix = 'a') {
    char id[24];
    std::snprintf(id, sizeof id, "%c%05lld", prefix, static_cast<long long>(i));
    return id;
}

// range(0): Backend; range(1): Operation; range(2): accounts on the board.
void BM_AccountStore(benchmark::State& state) {
    const auto backend = static_cast<Backend>(state.range(0));
    const int accounts = static_cast<int>(state.range(2));
    std::string why;
    std::unique_ptr<IAccountStore> store = FilledStore(backend, accounts, why);
    if (!store) {
        state.SkipWithError(why.c_str());
        return;
    }
    const AccountRecord record{std::string(32, 'h'), "Bench", "ie"};
    int64_t i = 0;
    bool failed = false;
    for (auto _ : state) {
        StoreStatus status = StoreStatus::Ok;
        bool improved = false;
        AccountRecord found;
        std::vector<LeaderboardEntry> top;
        LeaderboardEntry own;
        int64_t rank = 0;
        switch (static_cast<Operation>(state.range(1))) {
            case kNewAccount:
                status = store->AddAccount(Id(i, 'n'), record);
                break;
            case kFindAccount:
                status = store->FindAccount(Id(i % accounts), found);
                break;
            case kKeepBest:  // a better score each time, so each is a write
                status = store->KeepBest(kBoard, Id(0), 1000 + i, improved);
                break;
            case kTopTen:
                status = store->Top(kBoard, 10, top);
                break;
            case kOwnRank:
                status = store->RankOf(kBoard, Id(0), own, rank);
                break;
        }
        failed = failed || status != StoreStatus::Ok;
        ++i;
    }
    if (failed) state.SkipWithError(("a store call failed: " + store->LastError()).c_str());
    state.counters["accounts"] = accounts;
}

void Cases(benchmark::internal::Benchmark* b) {
    for (int backend : {kSqlite, kPostgres}) {
        for (int op : {kNewAccount, kFindAccount, kKeepBest, kTopTen, kOwnRank})
            b->Args({backend, op, 10000});
        b->Args({backend, kOwnRank, 100000});
    }
}
BENCHMARK(BM_AccountStore)
    ->Apply(Cases)
    ->ArgNames({"store", "op", "accounts"})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stel
