#pragma once
// The store that --db names: PostgreSQL for an address postgresql://USER[:PASSWORD]@HOST:PORT/NAME
// (also postgres://), else the SQLite file of that path.
#include <memory>
#include <string>

#include "server/IAccountStore.h"

namespace stel::AccountStoreOpener {

// Empty, with the reason in error, when it cannot be opened.
std::unique_ptr<IAccountStore> Open(const std::string& database, std::string& error);

// The database as a log may name it: an address without its password or settings, or the file's path.
std::string Label(const std::string& database);

}  // namespace stel::AccountStoreOpener
