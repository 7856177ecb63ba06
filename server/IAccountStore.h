#pragma once
// Where accounts, best scores and the replays of each board's best rows are kept: SQLite in one file on one
// machine, or PostgreSQL that several machines share; AccountService keeps the rules above it. Called from
// the store thread only. Each call is whole or not at all. A failure of the store (a full disk, a lock held
// too long, a lost connection) is Failed, with its cause in LastError().
#include <cstdint>
#include <string>
#include <vector>

namespace stel {

enum class StoreStatus { Ok, NotFound, Failed };

struct AccountRecord {
    std::string secretHash;  // SHA-256 of the secret; the secret itself is never kept
    std::string name;
    std::string country;
};

struct LeaderboardEntry {
    std::string userId;
    std::string name;
    std::string country;
    int64_t score = 0;
};

class IAccountStore {
public:
    virtual ~IAccountStore() = default;
    virtual StoreStatus AddAccount(const std::string& userId, const AccountRecord& account) = 0;
    virtual StoreStatus FindAccount(const std::string& userId, AccountRecord& account) = 0;
    virtual StoreStatus UpdateProfile(const std::string& userId, const std::string& name,
                                      const std::string& country) = 0;
    // Keeps score as the account's best on the board when it beats the one kept; NotFound when there
    // is no such account.
    virtual StoreStatus KeepBest(const std::string& board, const std::string& userId, int64_t score,
                                 bool& improved) = 0;
    // Best first, at most limit entries.
    virtual StoreStatus Top(const std::string& board, int limit, std::vector<LeaderboardEntry>& entries) = 0;
    // The account's own entry on the board and its rank there (1 for the best; ties in the order Top
    // lists them), from the count kept of each score rather than a count of the players above, so its
    // cost grows with the scores the board can hold, not with its players; NotFound when the account
    // has no score on the board.
    virtual StoreStatus RankOf(const std::string& board, const std::string& userId, LeaderboardEntry& entry,
                               int64_t& rank) = 0;
    // The replay of the match that made the account's best score on the board, in place of any kept.
    virtual StoreStatus KeepReplay(const std::string& board, const std::string& userId,
                                   const std::string& bytes) = 0;
    // Drops the board's replays of every account not among its best rows, in the order Top lists them.
    virtual StoreStatus DropReplaysBelow(const std::string& board, int best) = 0;
    // NotFound when the account keeps no replay on the board.
    virtual StoreStatus FindReplay(const std::string& board, const std::string& userId,
                                   std::string& bytes) = 0;
    // The accounts that keep a replay on the board.
    virtual StoreStatus WithReplays(const std::string& board, std::vector<std::string>& userIds) = 0;
    virtual std::string LastError() const = 0;
};

}  // namespace stel
