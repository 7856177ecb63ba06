/*
 * Picks the accounts store from the database string: a PostgreSQL URL goes to the Postgres store,
 * any other string to SQLite.
 */
#include "server/AccountStoreOpener.h"

#include "server/PostgresAccountStore.h"
#include "server/SqliteAccountStore.h"

namespace stel::AccountStoreOpener {
namespace {

// Only the start is compared, and case counts, so a scheme in capitals is taken for SQLite.
bool IsPostgres(const std::string& database) {
    return database.starts_with("postgresql://") || database.starts_with("postgres://");
}

}  // namespace

std::unique_ptr<IAccountStore> Open(const std::string& database, std::string& error) {
    if (IsPostgres(database)) return PostgresAccountStore::Open(database, error);
    return SqliteAccountStore::Open(database, error);
}

std::string Label(const std::string& database) {
    return IsPostgres(database) ? PostgresAccountStore::Label(database) : database;
}

}  // namespace stel::AccountStoreOpener
