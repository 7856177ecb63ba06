#pragma once
// Accounts, best scores and the best rows' replays in PostgreSQL, which the server processes of several
// machines share as one player base. Every statement is prepared once per connection and run with bound
// values: nothing a client sends becomes part of SQL text. Each call is one statement, whole or not at all,
// so a server killed mid-call leaves nothing half-written, and a best score kept by two processes at once
// keeps the higher. A lost connection fails the call in hand only when a fresh one cannot be had: the call is
// tried once more on a new connection, and while the database is away every call fails at once and
// the next tries again. Opening brings the database up to this server's schema and refuses one that a
// newer server made.
#include <memory>
#include <string>
#include <vector>

#include "server/IAccountStore.h"

struct pg_conn;
struct pg_result;

namespace stel {

class PostgresAccountStore : public IAccountStore {
public:
    // address: postgresql://USER[:PASSWORD]@HOST:PORT/NAME (libpq's URI, whose other settings and
    // PGPASSWORD or the password file apply too). Empty, with the reason in error, when it cannot
    // connect or the schema is not one this server can use. No error names the password.
    static std::unique_ptr<PostgresAccountStore> Open(const std::string& address, std::string& error);
    // The address as a log may name it: user, host, port and database, never the password.
    static std::string Label(const std::string& address);
    ~PostgresAccountStore() override;
    PostgresAccountStore(const PostgresAccountStore&) = delete;
    PostgresAccountStore& operator=(const PostgresAccountStore&) = delete;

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
    enum class Query {
        AddAccount,
        FindAccount,
        UpdateProfile,
        KeepBest,
        Top,
        RankOf,
        KeepReplay,
        DropReplaysBelow,
        FindReplay,
        WithReplays
    };
    struct Param {
        std::string value;
        bool bytes = false;  // sent as raw bytes rather than text
    };
    struct ResultDeleter {
        void operator()(pg_result* result) const;
    };
    using Result = std::unique_ptr<pg_result, ResultDeleter>;

    explicit PostgresAccountStore(std::string address) : address_(std::move(address)) {}
    // A new connection, the schema brought up to date and every statement prepared; false, with the
    // reason in lastError_, when none.
    bool Connect();
    // The result of one statement, or empty with the reason in lastError_; sqlState is its error code.
    Result Run(Query query, const std::vector<Param>& params, std::string* sqlState = nullptr);

    std::string address_;
    pg_conn* connection_ = nullptr;
    std::string lastError_;
};

}  // namespace stel
