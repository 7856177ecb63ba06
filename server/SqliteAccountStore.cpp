#include "server/LeaderboardStore.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>

#include <spdlog/spdlog.h>

namespace stel {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS accounts(user_id TEXT PRIMARY KEY, name TEXT NOT NULL,"
    " country TEXT NOT NULL, secret_hash BLOB NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, user_id TEXT NOT NULL REFERENCES "
    "accounts(user_id),"
    " score INTEGER NOT NULL, PRIMARY KEY(board, user_id));";

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            spdlog::error("leaderboard store: {}", sqlite3_errmsg(db));
            stmt_ = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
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

constexpr size_t kRandomBytes = 16;
constexpr size_t kHashBytes = 32;

// 32 hex digits from the system's secure generator; empty when it fails.
std::string RandomHex() {
    unsigned char bytes[kRandomBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : bytes)
        hex += {kHex[b >> 4], kHex[b & 15]};
    return hex;
}

std::string HashSecret(const std::string& secret) {
    unsigned char digest[kHashBytes];
    unsigned int size = 0;
    EVP_Digest(secret.data(), secret.size(), digest, &size, EVP_sha256(), nullptr);
    return std::string(reinterpret_cast<const char*>(digest), size);
}

}  // namespace

std::unique_ptr<LeaderboardStore> LeaderboardStore::Open(const std::string& path, std::string& error) {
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
    sqlite3_busy_timeout(db, 2000);
    return std::unique_ptr<LeaderboardStore>(new LeaderboardStore(db));
}

LeaderboardStore::~LeaderboardStore() {
    sqlite3_close(db_);
}

bool LeaderboardStore::ValidBoard(const std::string& board) {
    if (board.empty() || board.size() > kMaxBoardLength) return false;
    return std::all_of(board.begin(), board.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

std::optional<IssuedAccount> LeaderboardStore::CreateAccount(const std::string& name,
                                                             const std::string& country) {
    IssuedAccount account{RandomHex(), RandomHex()};
    if (account.userId.empty() || account.secret.empty()) return std::nullopt;
    std::lock_guard lock(mutex_);
    Statement insert(db_, "INSERT INTO accounts(user_id, name, country, secret_hash) VALUES(?1, ?2, ?3, ?4)");
    insert.Bind(1, account.userId)
        .Bind(2, name.substr(0, kMaxNameLength))
        .Bind(3, country.substr(0, kMaxCountryLength))
        .BindBlob(4, HashSecret(account.secret));
    if (insert.Step() != SQLITE_DONE) return std::nullopt;
    return account;
}

bool LeaderboardStore::HasAccount(const std::string& userId) {
    std::lock_guard lock(mutex_);
    return HasAccountLocked(userId);
}

bool LeaderboardStore::HasAccountLocked(const std::string& userId) {
    Statement find(db_, "SELECT 1 FROM accounts WHERE user_id = ?1");
    return find.Bind(1, userId).Step() == SQLITE_ROW;
}

bool LeaderboardStore::SignIn(const std::string& userId, const std::string& secret, const std::string& name,
                              const std::string& country) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT secret_hash FROM accounts WHERE user_id = ?1");
    if (find.Bind(1, userId).Step() != SQLITE_ROW) return false;
    const std::string stored = find.Blob(0);
    const std::string given = HashSecret(secret);
    if (stored.size() != given.size() || CRYPTO_memcmp(stored.data(), given.data(), given.size()) != 0)
        return false;
    // An empty name or country leaves the one kept (a second connection of the game signs in too).
    Statement update(db_,
                     "UPDATE accounts SET name = CASE WHEN ?2 = '' THEN name ELSE ?2 END,"
                     " country = CASE WHEN ?3 = '' THEN country ELSE ?3 END WHERE user_id = ?1");
    update.Bind(1, userId)
        .Bind(2, name.substr(0, kMaxNameLength))
        .Bind(3, country.substr(0, kMaxCountryLength))
        .Step();
    return true;
}

ReportResult LeaderboardStore::Report(const std::string& board, const std::string& userId, int64_t score) {
    if (!ValidBoard(board)) return ReportResult::BadBoard;
    if (score < 0 || score > kMaxScore) return ReportResult::BadScore;
    std::lock_guard lock(mutex_);
    if (!HasAccountLocked(userId)) return ReportResult::UnknownUser;
    Statement upsert(db_,
                     "INSERT INTO scores(board, user_id, score) VALUES(?1, ?2, ?3) "
                     "ON CONFLICT(board, user_id) DO UPDATE SET score = excluded.score "
                     "WHERE excluded.score > scores.score");
    if (upsert.Bind(1, board).Bind(2, userId).Bind(3, score).Step() != SQLITE_DONE)
        return ReportResult::StoreFailed;
    return sqlite3_changes(db_) > 0 ? ReportResult::Kept : ReportResult::NotBetter;
}

std::vector<LeaderboardEntry> LeaderboardStore::Top(const std::string& board, int limit) {
    std::vector<LeaderboardEntry> entries;
    if (!ValidBoard(board)) return entries;
    std::lock_guard lock(mutex_);
    Statement top(
        db_,
        "SELECT s.user_id, a.name, a.country, s.score FROM scores s JOIN accounts a ON a.user_id = s.user_id "
        "WHERE s.board = ?1 ORDER BY s.score DESC, s.user_id LIMIT ?2");
    top.Bind(1, board).Bind(2, static_cast<int64_t>(std::clamp(limit, 0, kMaxTop)));
    while (top.Step() == SQLITE_ROW)
        entries.push_back({top.Text(0), top.Text(1), top.Text(2), top.Int(3)});
    return entries;
}

}  // namespace stel
