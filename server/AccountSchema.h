#pragma once
// The versions of the accounts schema. Each store brings its tables up to this version when it opens,
// one step at a time in one transaction, and keeps the version it reached in a table of its own; a
// store left at a later version by a newer server is refused rather than misread.
#include <string>

namespace stel::AccountSchema {

// 1: accounts and best scores. 2: the scores indexed by board and rank, and the count of accounts at
// each score of a board, so that a player's own rank is read without counting the players above.
// 3: the replays of each board's best rows.
inline constexpr int kVersion = 3;

// Why a store at version found cannot be used by this server; empty when it can.
std::string Refusal(int found);

}  // namespace stel::AccountSchema
