#pragma once
// The kept replays in a table of their own in the accounts' SQLite file, by board and account. Every
// statement is prepared with bound values.
#include <chrono>
#include <memory>
#include <string>

#include "server/IReplayStore.h"

struct sqlite3;

namespace stel {

class SqliteReplayStore : public IReplayStore {
public:
    static std::unique_ptr<SqliteReplayStore> Open(const std::string& path, std::string& error,
                                                   std::chrono::milliseconds lockWait = std::chrono::seconds(2));
    ~SqliteReplayStore() override;
    SqliteReplayStore(const SqliteReplayStore&) = delete;
    SqliteReplayStore& operator=(const SqliteReplayStore&) = delete;

    StoreStatus KeepReplay(const std::string& board, const std::string& userId, const std::string& bytes) override;
    StoreStatus KeepOnly(const std::string& board, const std::vector<std::string>& userIds) override;
    StoreStatus FindReplay(const std::string& board, const std::string& userId, std::string& bytes) override;
    StoreStatus WithReplays(const std::string& board, std::vector<std::string>& userIds) override;
    std::string LastError() const override { return lastError_; }

private:
    explicit SqliteReplayStore(sqlite3* db) : db_(db) {}
    StoreStatus Failure();

    sqlite3* db_;
    std::string lastError_;
};

}  // namespace stel
