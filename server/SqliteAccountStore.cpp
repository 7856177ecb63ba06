#include "server/SqliteAccountStore.h"

#include <sqlite3.h>

#include <cstdint>

#include "server/SqliteStatement.h"

namespace stel {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts(user_id TEXT PRIMARY KEY, name TEXT NOT NULL,"
    " country TEXT NOT NULL, secret_hash BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES "
    "accounts(user_id),"
    " score INTEGER NOT NULL, PRIMARY KEY(board, user_id));";

}  // namespace

std::unique_ptr<SqliteAccountStore> SqliteAccountStore::Open(const std::string& path, std::string& error,
                                                             std::chrono::milliseconds lockWait) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    char* message = nullptr;
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : "cannot create the tables";
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, static_cast<int>(lockWait.count()));
    return std::unique_ptr<SqliteAccountStore>(new SqliteAccountStore(db));
}

SqliteAccountStore::~SqliteAccountStore() {
    sqlite3_close(db_);
}

StoreStatus SqliteAccountStore::Failure() {
    lastError_ = sqlite3_errmsg(db_);
    return StoreStatus::Failed;
}

StoreStatus SqliteAccountStore::AddAccount(const std::string& userId, const AccountRecord& account) {
    SqliteStatement insert(db_,
                           "INSERT INTO accounts(user_id, name, country, secret_hash) VALUES(?1, ?2, ?3, ?4)");
    insert.Bind(1, userId).Bind(2, account.name).Bind(3, account.country).BindBlob(4, account.secretHash);
    return insert.Step() == SQLITE_DONE ? StoreStatus::Ok : Failure();
}

StoreStatus SqliteAccountStore::FindAccount(const std::string& userId, AccountRecord& account) {
    SqliteStatement find(db_, "SELECT secret_hash, name, country FROM accounts WHERE user_id = ?1");
    switch (find.Bind(1, userId).Step()) {
        case SQLITE_ROW:
            account = {find.Blob(0), find.Text(1), find.Text(2)};
            return StoreStatus::Ok;
        case SQLITE_DONE:
            return StoreStatus::NotFound;
        default:
            return Failure();
    }
}

StoreStatus SqliteAccountStore::UpdateProfile(const std::string& userId, const std::string& name,
                                              const std::string& country) {
    SqliteStatement update(db_, "UPDATE accounts SET name = ?2, country = ?3 WHERE user_id = ?1");
    if (update.Bind(1, userId).Bind(2, name).Bind(3, country).Step() != SQLITE_DONE) return Failure();
    return sqlite3_changes(db_) > 0 ? StoreStatus::Ok : StoreStatus::NotFound;
}

StoreStatus SqliteAccountStore::KeepBest(const std::string& board, const std::string& userId, int64_t score,
                                         bool& improved) {
    AccountRecord account;
    if (StoreStatus found = FindAccount(userId, account); found != StoreStatus::Ok) return found;
    SqliteStatement upsert(db_,
                           "INSERT INTO scores(board, user_id, score) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(board, user_id) DO UPDATE SET score = excluded.score "
                           "WHERE excluded.score > scores.score");
    if (upsert.Bind(1, board).Bind(2, userId).Bind(3, score).Step() != SQLITE_DONE) return Failure();
    improved = sqlite3_changes(db_) > 0;
    return StoreStatus::Ok;
}

StoreStatus SqliteAccountStore::Top(const std::string& board, int limit, std::vector<LeaderboardEntry>& entries) {
    SqliteStatement top(
        db_,
        "SELECT s.user_id, a.name, a.country, s.score FROM scores s JOIN accounts a ON a.user_id = s.user_id "
        "WHERE s.board = ?1 ORDER BY s.score DESC, s.user_id LIMIT ?2");
    top.Bind(1, board).Bind(2, static_cast<int64_t>(limit));
    entries.clear();
    int step;
    while ((step = top.Step()) == SQLITE_ROW)
        entries.push_back({top.Text(0), top.Text(1), top.Text(2), top.Int(3)});
    return step == SQLITE_DONE ? StoreStatus::Ok : Failure();
}

}  // namespace stel
