#include "server/SqliteReplayStore.h"

#include <algorithm>

#include "server/SqliteStatement.h"

namespace stel {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS replays(board TEXT NOT NULL, user_id TEXT NOT NULL, replay BLOB NOT NULL,"
    " PRIMARY KEY(board, user_id));";
}  // namespace

std::unique_ptr<SqliteReplayStore> SqliteReplayStore::Open(const std::string& path, std::string& error,
                                                           std::chrono::milliseconds lockWait) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return nullptr;
    }
    char* message = nullptr;
    if (sqlite3_exec(db, kSchema, nullptr, nullptr, &message) != SQLITE_OK) {
        error = message ? message : "cannot create the replays table";
        sqlite3_free(message);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, static_cast<int>(lockWait.count()));
    return std::unique_ptr<SqliteReplayStore>(new SqliteReplayStore(db));
}

SqliteReplayStore::~SqliteReplayStore() {
    sqlite3_close(db_);
}

StoreStatus SqliteReplayStore::Failure() {
    lastError_ = sqlite3_errmsg(db_);
    return StoreStatus::Failed;
}

StoreStatus SqliteReplayStore::KeepReplay(const std::string& board, const std::string& userId,
                                          const std::string& bytes) {
    SqliteStatement upsert(db_,
                           "INSERT INTO replays(board, user_id, replay) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(board, user_id) DO UPDATE SET replay = excluded.replay");
    return upsert.Bind(1, board).Bind(2, userId).BindBlob(3, bytes).Step() == SQLITE_DONE ? StoreStatus::Ok
                                                                                          : Failure();
}

StoreStatus SqliteReplayStore::KeepOnly(const std::string& board, const std::vector<std::string>& userIds) {
    std::vector<std::string> kept;
    if (StoreStatus listed = WithReplays(board, kept); listed != StoreStatus::Ok) return listed;
    for (const std::string& userId : kept) {
        if (std::find(userIds.begin(), userIds.end(), userId) != userIds.end()) continue;
        SqliteStatement drop(db_, "DELETE FROM replays WHERE board = ?1 AND user_id = ?2");
        if (drop.Bind(1, board).Bind(2, userId).Step() != SQLITE_DONE) return Failure();
    }
    return StoreStatus::Ok;
}

StoreStatus SqliteReplayStore::FindReplay(const std::string& board, const std::string& userId, std::string& bytes) {
    SqliteStatement find(db_, "SELECT replay FROM replays WHERE board = ?1 AND user_id = ?2");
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

StoreStatus SqliteReplayStore::WithReplays(const std::string& board, std::vector<std::string>& userIds) {
    SqliteStatement list(db_, "SELECT user_id FROM replays WHERE board = ?1");
    list.Bind(1, board);
    userIds.clear();
    int step;
    while ((step = list.Step()) == SQLITE_ROW)
        userIds.push_back(list.Text(0));
    return step == SQLITE_DONE ? StoreStatus::Ok : Failure();
}

}  // namespace stel
