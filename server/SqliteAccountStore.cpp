#include "server/SqliteAccountStore.h"

#include <sqlite3.h>

#include <cstdint>

#include "server/AccountSchema.h"

namespace stel {

namespace {

// Step i brings the tables from schema version i to i + 1. A file made before the version table was
// kept has the tables of version 1 already, which the first step then leaves as they are.
constexpr const char* kSqliteSteps[AccountSchema::kVersion] = {
    "CREATE TABLE IF NOT EXISTS accounts(user_id TEXT PRIMARY KEY, name TEXT NOT NULL,"
    " country TEXT NOT NULL, secret_hash BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES "
    "accounts(user_id), score INTEGER NOT NULL, PRIMARY KEY(board, user_id));",
    // A rank counts the accounts above: those of each better score from score_counts, kept by the
    // triggers with every score written or removed, then those tied, on the index.
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores(board, score DESC, user_id);"
    "CREATE TABLE score_counts(board TEXT NOT NULL, score INTEGER NOT NULL, n INTEGER NOT NULL,"
    " PRIMARY KEY(board, score));"
    "INSERT INTO score_counts SELECT board, score, count(*) FROM scores GROUP BY board, score;"
    "CREATE TRIGGER scores_counted_insert AFTER INSERT ON scores BEGIN"
    " INSERT INTO score_counts VALUES(NEW.board, NEW.score, 1)"
    " ON CONFLICT(board, score) DO UPDATE SET n = n + 1;"
    " END;"
    "CREATE TRIGGER scores_counted_update AFTER UPDATE ON scores BEGIN"
    " UPDATE score_counts SET n = n - 1 WHERE board = OLD.board AND score = OLD.score;"
    " INSERT INTO score_counts VALUES(NEW.board, NEW.score, 1)"
    " ON CONFLICT(board, score) DO UPDATE SET n = n + 1;"
    " END;"
    // The server removes no score; an operator may, a cheat's.
    "CREATE TRIGGER scores_counted_delete AFTER DELETE ON scores BEGIN"
    " UPDATE score_counts SET n = n - 1 WHERE board = OLD.board AND score = OLD.score;"
    " END;",
    ("CREATE TABLE replays(board TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES accounts(user_id),"
     " replay BLOB NOT NULL, PRIMARY KEY(board, user_id));"),
};

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int at, const std::string& text) {
        if (stmt_) sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindBlob(int at, const std::string& bytes) {
        if (stmt_)
            sqlite3_bind_blob(stmt_, at, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int at, int64_t value) {
        if (stmt_) sqlite3_bind_int64(stmt_, at, value);
        return *this;
    }
    int Step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string();
    }
    std::string Blob(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt_, column));
        return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                     : std::string();
    }
    int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Runs sql; false, with the database's words in error, when it fails.
bool SqliteExec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// The schema version the file is at: 0 for a new file or one made before versions were kept; -1, with
// the reason in error, when it cannot be read.
int SqliteSchemaVersion(sqlite3* db, std::string& error) {
    if (!SqliteExec(db, "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)", error))
        return -1;
    Statement read(db, "SELECT version FROM schema_version");
    switch (read.Step()) {
        case SQLITE_ROW:
            return static_cast<int>(read.Int(0));
        case SQLITE_DONE:
            return 0;
        default:
            error = sqlite3_errmsg(db);
            return -1;
    }
}

// Brings the tables up to this server's schema version in one transaction, which waits for another
// process doing the same; false, with the reason in error, when it cannot.
bool SqliteMigrate(sqlite3* db, std::string& error) {
    if (!SqliteExec(db, "BEGIN IMMEDIATE", error)) return false;
    const int found = SqliteSchemaVersion(db, error);
    bool migrated = found >= 0 && (error = AccountSchema::Refusal(found)).empty();
    for (int version = found; migrated && version < AccountSchema::kVersion; ++version)
        migrated = SqliteExec(db, kSqliteSteps[version], error);
    if (migrated && found < AccountSchema::kVersion) {
        Statement write(db, "INSERT INTO schema_version VALUES(?1)");
        migrated = SqliteExec(db, "DELETE FROM schema_version", error) &&
                   write.Bind(1, int64_t{AccountSchema::kVersion}).Step() == SQLITE_DONE;
        if (!migrated && error.empty()) error = sqlite3_errmsg(db);
    }
    if (migrated) return SqliteExec(db, "COMMIT", error);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

}  // namespace

std::unique_ptr<SqliteAccountStore> SqliteAccountStore::Open(const std::string& path, std::string& error,
                                                             std::chrono::milliseconds lockWait) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, static_cast<int>(lockWait.count()));
    if (!SqliteMigrate(db, error)) {
        sqlite3_close(db);
        return nullptr;
    }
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
    Statement insert(db_, "INSERT INTO accounts(user_id, name, country, secret_hash) VALUES(?1, ?2, ?3, ?4)");
    insert.Bind(1, userId).Bind(2, account.name).Bind(3, account.country).BindBlob(4, account.secretHash);
    return insert.Step() == SQLITE_DONE ? StoreStatus::Ok : Failure();
}

StoreStatus SqliteAccountStore::FindAccount(const std::string& userId, AccountRecord& account) {
    Statement find(db_, "SELECT secret_hash, name, country FROM accounts WHERE user_id = ?1");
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
    Statement update(db_, "UPDATE accounts SET name = ?2, country = ?3 WHERE user_id = ?1");
    if (update.Bind(1, userId).Bind(2, name).Bind(3, country).Step() != SQLITE_DONE) return Failure();
    return sqlite3_changes(db_) > 0 ? StoreStatus::Ok : StoreStatus::NotFound;
}

StoreStatus SqliteAccountStore::KeepBest(const std::string& board, const std::string& userId, int64_t score,
                                         bool& improved) {
    AccountRecord account;
    if (StoreStatus found = FindAccount(userId, account); found != StoreStatus::Ok) return found;
    Statement upsert(db_,
                     "INSERT INTO scores(board, user_id, score) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(board, user_id) DO UPDATE SET score = excluded.score "
                     "WHERE excluded.score > scores.score");
    if (upsert.Bind(1, board).Bind(2, userId).Bind(3, score).Step() != SQLITE_DONE) return Failure();
    improved = sqlite3_changes(db_) > 0;
    return StoreStatus::Ok;
}

StoreStatus SqliteAccountStore::Top(const std::string& board, int limit, std::vector<LeaderboardEntry>& entries) {
    Statement top(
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

StoreStatus SqliteAccountStore::RankOf(const std::string& board, const std::string& userId,
                                       LeaderboardEntry& entry, int64_t& rank) {
    // Those above it: the counts of each better score, then those tied before it in the order Top lists.
    Statement own(
        db_,
        "SELECT a.name, a.country, s.score, 1"
        " + (SELECT coalesce(sum(c.n), 0) FROM score_counts c WHERE c.board = s.board AND c.score > s.score)"
        " + (SELECT count(*) FROM scores o WHERE o.board = s.board AND o.score = s.score"
        " AND o.user_id < s.user_id)"
        " FROM scores s JOIN accounts a ON a.user_id = s.user_id WHERE s.board = ?1 AND s.user_id = ?2");
    switch (own.Bind(1, board).Bind(2, userId).Step()) {
        case SQLITE_ROW:
            entry = {userId, own.Text(0), own.Text(1), own.Int(2)};
            rank = own.Int(3);
            return StoreStatus::Ok;
        case SQLITE_DONE:
            return StoreStatus::NotFound;
        default:
            return Failure();
    }
}

StoreStatus SqliteAccountStore::KeepReplay(const std::string& board, const std::string& userId,
                                           const std::string& bytes) {
    Statement upsert(db_,
                     "INSERT INTO replays(board, user_id, replay) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(board, user_id) DO UPDATE SET replay = excluded.replay");
    return upsert.Bind(1, board).Bind(2, userId).BindBlob(3, bytes).Step() == SQLITE_DONE ? StoreStatus::Ok
                                                                                          : Failure();
}

StoreStatus SqliteAccountStore::DropReplaysBelow(const std::string& board, int best) {
    Statement drop(db_,
                   "DELETE FROM replays WHERE board = ?1 AND user_id NOT IN (SELECT user_id FROM scores"
                   " WHERE board = ?1 ORDER BY score DESC, user_id LIMIT ?2)");
    return drop.Bind(1, board).Bind(2, static_cast<int64_t>(best)).Step() == SQLITE_DONE ? StoreStatus::Ok
                                                                                         : Failure();
}

StoreStatus SqliteAccountStore::FindReplay(const std::string& board, const std::string& userId,
                                           std::string& bytes) {
    Statement find(db_, "SELECT replay FROM replays WHERE board = ?1 AND user_id = ?2");
    switch (find.Bind(1, board).Bind(2, userId).Step()) {
        case SQLITE_ROW:
            bytes = find.Blob(0);
            return StoreStatus::Ok;
        case SQLITE_DONE:
            return StoreStatus::NotFound;
        default:
            return Failure();
    }
}

StoreStatus SqliteAccountStore::WithReplays(const std::string& board, std::vector<std::string>& userIds) {
    Statement list(db_, "SELECT user_id FROM replays WHERE board = ?1 ORDER BY user_id");
    list.Bind(1, board);
    userIds.clear();
    int step;
    while ((step = list.Step()) == SQLITE_ROW)
        userIds.push_back(list.Text(0));
    return step == SQLITE_DONE ? StoreStatus::Ok : Failure();
}

}  // namespace stel
