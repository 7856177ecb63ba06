#pragma once
// Accounts and leaderboards kept in one SQLite file, so they outlive the server. Every statement is
// prepared with bound values; nothing a client sends becomes part of SQL text. An account is proved by
// a secret issued with it, of which the file keeps only a hash. Every network thread calls it: one
// lock guards the connection.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace stel {

struct LeaderboardEntry {
    std::string userId;
    std::string name;
    std::string country;
    int64_t score = 0;
};

struct IssuedAccount {
    std::string userId;
    std::string secret;  // told to the client once; only its hash is stored
};

enum class ReportResult { Kept, NotBetter, UnknownUser, BadBoard, BadScore, StoreFailed };

class LeaderboardStore {
public:
    static constexpr size_t kMaxBoardLength = 64;
    static constexpr size_t kMaxNameLength = 32;
    static constexpr size_t kMaxCountryLength = 8;
    static constexpr int64_t kMaxScore = 1'000'000'000;
    static constexpr int kMaxTop = 100;

    // Opens or creates the file; empty with the reason in error when it cannot.
    static std::unique_ptr<LeaderboardStore> Open(const std::string& path, std::string& error);
    ~LeaderboardStore();
    LeaderboardStore(const LeaderboardStore&) = delete;
    LeaderboardStore& operator=(const LeaderboardStore&) = delete;

    // A new account under a display name and country code (cut to their bounds); its user id and
    // secret are issued here and never chosen by the client. Empty when the store fails.
    std::optional<IssuedAccount> CreateAccount(const std::string& name, const std::string& country = "");
    bool HasAccount(const std::string& userId);
    // True when the secret is the account's; the account then takes the display name and country given,
    // where they are not empty.
    bool SignIn(const std::string& userId, const std::string& secret, const std::string& name,
                const std::string& country = "");
    // Keeps the user's best score on the board; a board name is 1..kMaxBoardLength letters, digits,
    // '_', '-' or '.', a score 0..kMaxScore.
    ReportResult Report(const std::string& board, const std::string& userId, int64_t score);
    // Best first, at most limit (clamped to kMaxTop) entries.
    std::vector<LeaderboardEntry> Top(const std::string& board, int limit);

    static bool ValidBoard(const std::string& board);

private:
    explicit LeaderboardStore(sqlite3* db) : db_(db) {}
    bool HasAccountLocked(const std::string& userId);

    std::mutex mutex_;
    sqlite3* db_;
};

}  // namespace stel
