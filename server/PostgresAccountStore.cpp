#include "server/PostgresAccountStore.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdint>

#include "server/AccountSchema.h"

namespace stel {

namespace {

// Step i brings the tables from schema version i to i + 1. User ids compare byte by byte, as SQLite's
// do, so that ties fall in the same order on either store.
constexpr const char* kPostgresSteps[AccountSchema::kVersion] = {
    "CREATE TABLE IF NOT EXISTS accounts(user_id TEXT COLLATE \"C\" PRIMARY KEY, name TEXT NOT NULL,"
    " country TEXT NOT NULL, secret_hash BYTEA NOT NULL);"
    "CREATE TABLE IF NOT EXISTS scores(board TEXT NOT NULL, user_id TEXT COLLATE \"C\" NOT NULL"
    " REFERENCES accounts(user_id), score BIGINT NOT NULL, PRIMARY KEY(board, user_id));",
    // A rank counts the accounts above: those of each better score from score_counts, kept by the
    // trigger with every score written or removed, then those tied, on the index.
    "CREATE INDEX IF NOT EXISTS scores_by_rank ON scores(board, score DESC, user_id);"
    "CREATE TABLE score_counts(board TEXT NOT NULL, score BIGINT NOT NULL, n BIGINT NOT NULL,"
    " PRIMARY KEY(board, score));"
    "INSERT INTO score_counts SELECT board, score, count(*) FROM scores GROUP BY board, score;"
    // The server removes no score; an operator may, a cheat's.
    "CREATE FUNCTION stelmark_count_score() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN"
    " IF TG_OP <> 'INSERT' THEN"
    " UPDATE score_counts SET n = n - 1 WHERE board = OLD.board AND score = OLD.score;"
    " END IF;"
    " IF TG_OP <> 'DELETE' THEN"
    " INSERT INTO score_counts VALUES(NEW.board, NEW.score, 1)"
    " ON CONFLICT(board, score) DO UPDATE SET n = score_counts.n + 1;"
    " END IF;"
    " RETURN NULL; END $$;"
    "CREATE TRIGGER scores_counted AFTER INSERT OR UPDATE OR DELETE ON scores"
    " FOR EACH ROW EXECUTE FUNCTION stelmark_count_score();",
    "CREATE TABLE replays(board TEXT NOT NULL, user_id TEXT COLLATE \"C\" NOT NULL REFERENCES "
    "accounts(user_id),"
    " replay BYTEA NOT NULL, PRIMARY KEY(board, user_id));",
};

// Held while one server migrates, so that servers starting together take their turns.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(7218394401)";

// By Query, in its order.
constexpr const char* kQueries[] = {
    "INSERT INTO accounts(user_id, name, country, secret_hash) VALUES($1, $2, $3, $4)",
    "SELECT secret_hash, name, country FROM accounts WHERE user_id = $1",
    "UPDATE accounts SET name = $2, country = $3 WHERE user_id = $1",
    "INSERT INTO scores(board, user_id, score) VALUES($1, $2, $3) ON CONFLICT(board, user_id)"
    " DO UPDATE SET score = excluded.score WHERE excluded.score > scores.score",
    "SELECT s.user_id, a.name, a.country, s.score FROM scores s JOIN accounts a ON a.user_id = s.user_id"
    " WHERE s.board = $1 ORDER BY s.score DESC, s.user_id LIMIT $2",
    // Those above it: the counts of each better score, then those tied before it in the order Top lists.
    "SELECT a.name, a.country, s.score, 1"
    " + (SELECT coalesce(sum(c.n), 0) FROM score_counts c WHERE c.board = s.board AND c.score > s.score)"
    " + (SELECT count(*) FROM scores o WHERE o.board = s.board AND o.score = s.score"
    " AND o.user_id < s.user_id)"
    " FROM scores s JOIN accounts a ON a.user_id = s.user_id WHERE s.board = $1 AND s.user_id = $2",
    "INSERT INTO replays(board, user_id, replay) VALUES($1, $2, $3) ON CONFLICT(board, user_id)"
    " DO UPDATE SET replay = excluded.replay",
    "DELETE FROM replays WHERE board = $1 AND user_id NOT IN (SELECT user_id FROM scores WHERE board = $1"
    " ORDER BY score DESC, user_id LIMIT $2)",
    "SELECT replay FROM replays WHERE board = $1 AND user_id = $2",
    "SELECT user_id FROM replays WHERE board = $1 ORDER BY user_id",
};
constexpr int kQueryCount = static_cast<int>(sizeof kQueries / sizeof kQueries[0]);

constexpr const char* kForeignKeyViolation = "23503";
// How long a connection attempt may take before the call fails; the address may set its own.
constexpr const char* kConnectTimeoutSeconds = "5";

// libpq's message on one line, without its trailing newline.
std::string OneLine(const char* message) {
    std::string line = message ? message : "";
    while (!line.empty() && (line.back() == '\n' || line.back() == ' '))
        line.pop_back();
    for (char& c : line)
        if (c == '\n') c = ' ';
    return line.empty() ? "no reason given" : line;
}

std::string QueryName(int query) {
    return "stelmark_" + std::to_string(query);
}

int64_t Integer(const PGresult* result, int row, int column) {
    const char* text = PQgetvalue(result, row, column);
    int64_t value = 0;
    std::from_chars(text, text + PQgetlength(result, row, column), value);
    return value;
}

std::string Text(const PGresult* result, int row, int column) {
    return {PQgetvalue(result, row, column), static_cast<size_t>(PQgetlength(result, row, column))};
}

std::string Bytes(const PGresult* result, int row, int column) {
    size_t length = 0;
    unsigned char* bytes =
        PQunescapeBytea(reinterpret_cast<const unsigned char*>(PQgetvalue(result, row, column)), &length);
    if (!bytes) return {};
    std::string out(reinterpret_cast<const char*>(bytes), length);
    PQfreemem(bytes);
    return out;
}

void IgnoreNotice(void*, const char*) {}

// Runs sql, which takes no values; false, with the reason in error, when it fails.
bool PostgresExec(PGconn* connection, const char* sql, std::string& error) {
    PGresult* result = PQexec(connection, sql);
    const ExecStatusType status = PQresultStatus(result);
    const bool ok = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!ok) error = OneLine(PQresultErrorMessage(result));
    PQclear(result);
    return ok;
}

// The schema version the database is at (0 for a new one); -1, with the reason in error, when it
// cannot be read.
int PostgresSchemaVersion(PGconn* connection, std::string& error) {
    if (!PostgresExec(connection, "CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL)",
                      error))
        return -1;
    PGresult* result = PQexec(connection, "SELECT version FROM schema_version");
    int version = -1;
    if (PQresultStatus(result) != PGRES_TUPLES_OK)
        error = OneLine(PQresultErrorMessage(result));
    else
        version = PQntuples(result) == 0 ? 0 : static_cast<int>(Integer(result, 0, 0));
    PQclear(result);
    return version;
}

bool PostgresWriteSchemaVersion(PGconn* connection, std::string& error) {
    if (!PostgresExec(connection, "DELETE FROM schema_version", error)) return false;
    const std::string version = std::to_string(AccountSchema::kVersion);
    const char* values[] = {version.c_str()};
    PGresult* result = PQexecParams(connection, "INSERT INTO schema_version VALUES($1)", 1, nullptr, values,
                                    nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!ok) error = OneLine(PQresultErrorMessage(result));
    PQclear(result);
    return ok;
}

// Brings the tables up to this server's schema version in one transaction, one server at a time;
// false, with the reason in error, when it cannot.
bool PostgresMigrate(PGconn* connection, std::string& error) {
    if (!PostgresExec(connection, "BEGIN", error)) return false;
    bool migrated = PostgresExec(connection, kMigrationLock, error);
    const int found = migrated ? PostgresSchemaVersion(connection, error) : -1;
    migrated = found >= 0 && (error = AccountSchema::Refusal(found)).empty();
    for (int version = found; migrated && version < AccountSchema::kVersion; ++version)
        migrated = PostgresExec(connection, kPostgresSteps[version], error);
    if (migrated && found < AccountSchema::kVersion) migrated = PostgresWriteSchemaVersion(connection, error);
    if (migrated) return PostgresExec(connection, "COMMIT", error);
    std::string ignored;
    PostgresExec(connection, "ROLLBACK", ignored);
    return false;
}

}  // namespace

void PostgresAccountStore::ResultDeleter::operator()(pg_result* result) const {
    PQclear(result);
}

std::unique_ptr<PostgresAccountStore> PostgresAccountStore::Open(const std::string& address,
                                                                 std::string& error) {
    // libpq's words for an address it cannot read may quote any part of it, the password too.
    char* why = nullptr;
    PQconninfoOption* options = PQconninfoParse(address.c_str(), &why);
    PQfreemem(why);
    PQconninfoFree(options);
    if (!options) {
        error = "the database address is not postgresql://USER[:PASSWORD]@HOST:PORT/NAME as libpq reads it";
        return nullptr;
    }
    std::unique_ptr<PostgresAccountStore> store(new PostgresAccountStore(address));
    if (store->Connect()) return store;
    error = store->lastError_;
    return nullptr;
}

std::string PostgresAccountStore::Label(const std::string& address) {
    char* why = nullptr;
    PQconninfoOption* options = PQconninfoParse(address.c_str(), &why);
    PQfreemem(why);
    if (!options) return "postgresql://(an address libpq cannot read)";
    std::string user, host, port, name;
    for (PQconninfoOption* o = options; o->keyword; ++o) {
        const std::string key = o->keyword, value = o->val ? o->val : "";
        if (key == "user") user = value;
        if (key == "host" || (key == "hostaddr" && host.empty())) host = value;
        if (key == "port") port = value;
        if (key == "dbname") name = value;
    }
    PQconninfoFree(options);
    return "postgresql://" + (user.empty() ? "" : user + "@") + host + (port.empty() ? "" : ":" + port) +
           "/" + name;
}

PostgresAccountStore::~PostgresAccountStore() {
    PQfinish(connection_);
}

bool PostgresAccountStore::Connect() {
    PQfinish(connection_);
    // The address comes last, so that a time-out it names overrides ours.
    const char* keys[] = {"connect_timeout", "dbname", nullptr};
    const char* values[] = {kConnectTimeoutSeconds, address_.c_str(), nullptr};
    connection_ = PQconnectdbParams(keys, values, 1);
    // The database's notices ("already exists, skipping") are no news to an operator.
    PQsetNoticeProcessor(connection_, IgnoreNotice, nullptr);
    bool ready = PQstatus(connection_) == CONNECTION_OK;
    if (!ready) lastError_ = "cannot connect to the database: " + OneLine(PQerrorMessage(connection_));
    // Checked on every connection: a newer server may have moved the schema on while this one was away.
    ready = ready && PostgresMigrate(connection_, lastError_);
    for (int query = 0; ready && query < kQueryCount; ++query) {
        Result prepared(PQprepare(connection_, QueryName(query).c_str(), kQueries[query], 0, nullptr));
        ready = PQresultStatus(prepared.get()) == PGRES_COMMAND_OK;
        if (!ready) lastError_ = OneLine(PQresultErrorMessage(prepared.get()));
    }
    if (ready) return true;
    PQfinish(connection_);
    connection_ = nullptr;
    return false;
}

PostgresAccountStore::Result PostgresAccountStore::Run(Query query, const std::vector<Param>& params,
                                                       std::string* sqlState) {
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
    for (const Param& p : params) {
        values.push_back(p.value.c_str());
        lengths.push_back(static_cast<int>(p.value.size()));
        formats.push_back(p.bytes ? 1 : 0);
    }
    const std::string name = QueryName(static_cast<int>(query));
    // A connection found gone is made again once: the database may have restarted since the last call.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!connection_ && !Connect()) return nullptr;
        Result result(PQexecPrepared(connection_, name.c_str(), static_cast<int>(params.size()),
                                     values.data(), lengths.data(), formats.data(), 0));
        const ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) return result;
        lastError_ = OneLine(PQresultErrorMessage(result.get()));
        if (PQstatus(connection_) == CONNECTION_OK) {
            if (sqlState) sqlState->assign(OneLine(PQresultErrorField(result.get(), PG_DIAG_SQLSTATE)));
            return nullptr;
        }
        PQfinish(connection_);
        connection_ = nullptr;
    }
    return nullptr;
}

StoreStatus PostgresAccountStore::AddAccount(const std::string& userId, const AccountRecord& account) {
    return Run(Query::AddAccount, {{userId}, {account.name}, {account.country}, {account.secretHash, true}})
               ? StoreStatus::Ok
               : StoreStatus::Failed;
}

StoreStatus PostgresAccountStore::FindAccount(const std::string& userId, AccountRecord& account) {
    Result found = Run(Query::FindAccount, {{userId}});
    if (!found) return StoreStatus::Failed;
    if (PQntuples(found.get()) == 0) return StoreStatus::NotFound;
    account = {Bytes(found.get(), 0, 0), Text(found.get(), 0, 1), Text(found.get(), 0, 2)};
    return StoreStatus::Ok;
}

StoreStatus PostgresAccountStore::UpdateProfile(const std::string& userId, const std::string& name,
                                                const std::string& country) {
    Result updated = Run(Query::UpdateProfile, {{userId}, {name}, {country}});
    if (!updated) return StoreStatus::Failed;
    return std::string(PQcmdTuples(updated.get())) == "0" ? StoreStatus::NotFound : StoreStatus::Ok;
}

StoreStatus PostgresAccountStore::KeepBest(const std::string& board, const std::string& userId, int64_t score,
                                           bool& improved) {
    std::string sqlState;
    Result kept = Run(Query::KeepBest, {{board}, {userId}, {std::to_string(score)}}, &sqlState);
    if (!kept) return sqlState == kForeignKeyViolation ? StoreStatus::NotFound : StoreStatus::Failed;
    improved = std::string(PQcmdTuples(kept.get())) != "0";
    return StoreStatus::Ok;
}

StoreStatus PostgresAccountStore::Top(const std::string& board, int limit,
                                      std::vector<LeaderboardEntry>& entries) {
    Result top = Run(Query::Top, {{board}, {std::to_string(limit)}});
    if (!top) return StoreStatus::Failed;
    entries.clear();
    for (int row = 0; row < PQntuples(top.get()); ++row)
        entries.push_back({Text(top.get(), row, 0), Text(top.get(), row, 1), Text(top.get(), row, 2),
                           Integer(top.get(), row, 3)});
    return StoreStatus::Ok;
}

StoreStatus PostgresAccountStore::RankOf(const std::string& board, const std::string& userId,
                                         LeaderboardEntry& entry, int64_t& rank) {
    Result own = Run(Query::RankOf, {{board}, {userId}});
    if (!own) return StoreStatus::Failed;
    if (PQntuples(own.get()) == 0) return StoreStatus::NotFound;
    entry = {userId, Text(own.get(), 0, 0), Text(own.get(), 0, 1), Integer(own.get(), 0, 2)};
    rank = Integer(own.get(), 0, 3);
    return StoreStatus::Ok;
}

StoreStatus PostgresAccountStore::KeepReplay(const std::string& board, const std::string& userId,
                                             const std::string& bytes) {
    return Run(Query::KeepReplay, {{board}, {userId}, {bytes, true}}) ? StoreStatus::Ok : StoreStatus::Failed;
}

StoreStatus PostgresAccountStore::DropReplaysBelow(const std::string& board, int best) {
    return Run(Query::DropReplaysBelow, {{board}, {std::to_string(best)}}) ? StoreStatus::Ok
                                                                           : StoreStatus::Failed;
}

StoreStatus PostgresAccountStore::FindReplay(const std::string& board, const std::string& userId,
                                             std::string& bytes) {
    Result found = Run(Query::FindReplay, {{board}, {userId}});
    if (!found) return StoreStatus::Failed;
    if (PQntuples(found.get()) == 0) return StoreStatus::NotFound;
    bytes = Bytes(found.get(), 0, 0);
    return StoreStatus::Ok;
}

StoreStatus PostgresAccountStore::WithReplays(const std::string& board, std::vector<std::string>& userIds) {
    Result listed = Run(Query::WithReplays, {{board}});
    if (!listed) return StoreStatus::Failed;
    userIds.clear();
    for (int row = 0; row < PQntuples(listed.get()); ++row)
        userIds.push_back(Text(listed.get(), row, 0));
    return StoreStatus::Ok;
}

}  // namespace stel
