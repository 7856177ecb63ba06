#pragma once
// Accounts, best scores and the best rows' replays in one SQLite file, so they outlive the server. Every
// statement is prepared with bound values: nothing a client sends becomes part of SQL text. Several processes
// on one host may share the file; a write waits a while (2 s unless told) for another's lock, then fails.
// Opening brings the file up to this server's schema, and refuses one a newer server made.
#include <chrono>
#include <memory>
#include <string>

#include "server/IAccountStore.h"

struct sqlite3;

namespace stel {

class SqliteAccountStore : public IAccountStore {
public:
    // Opens or creates the file; empty, with the reason in error, when it cannot.
    static std::unique_ptr<SqliteAccountStore> Open(const std::string& path, std::string& error,
                                                    std::chrono::milliseconds lockWait = std::chrono::seconds(2));
    ~SqliteAccountStore() override;
    SqliteAccountStore(const SqliteAccountStore&) = delete;
    SqliteAccountStore& operator=(const SqliteAccountStore&) = delete;

    StoreStatus AddAccount(const std::string& userId, const AccountRecord& account) override;
    StoreStatus FindAccount(const std::string& userId, AccountRecord& account) override;
    StoreStatus UpdateProfile(const std::string& userId, const std::string& name,
                              const std::string& country) override;
    StoreStatus KeepBest(const std::string& board, const std::string& userId, int64_t score,
                         bool& improved) override;
    StoreStatus Top(const std::string& board, int limit, std::vector<LeaderboardEntry>& entries) override;
    StoreStatus RankOf(const std::string& board, const std::string& userId, LeaderboardEntry& entry,
                       int64_t& rank) override;
    StoreStatus KeepReplay(const std::string& board, const std::string& userId,
                           const std::string& bytes) override;
    StoreStatus DropReplaysBelow(const std::string& board, int best) override;
    StoreStatus FindReplay(const std::string& board, const std::string& userId, std::string& bytes) override;
    StoreStatus WithReplays(const std::string& board, std::vector<std::string>& userIds) override;
    std::string LastError() const override { return lastError_; }

private:
    explicit SqliteAccountStore(sqlite3* db) : db_(db) {}
    // Failed, with the database's own words for why.
    StoreStatus Failure();

    sqlite3* db_;
    std::string lastError_;
};

}  // namespace stel
