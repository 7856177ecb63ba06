#pragma once
// Where the replays of each board's best rows are kept, beside the accounts and their scores: the replay
// of the match that made an account's best score, for as long as that row stays near the top. Called
// from the store thread only; a failure is Failed, with its cause in LastError().
#include <string>
#include <vector>

#include "server/IAccountStore.h"

namespace stel {

class IReplayStore {
public:
    virtual ~IReplayStore() = default;
    // The account's replay on the board, in place of any kept before.
    virtual StoreStatus KeepReplay(const std::string& board, const std::string& userId, const std::string& bytes) = 0;
    // Drops the board's replays of every account but these.
    virtual StoreStatus KeepOnly(const std::string& board, const std::vector<std::string>& userIds) = 0;
    // NotFound when the account keeps no replay on the board.
    virtual StoreStatus FindReplay(const std::string& board, const std::string& userId, std::string& bytes) = 0;
    // The accounts of the board that keep a replay there.
    virtual StoreStatus WithReplays(const std::string& board, std::vector<std::string>& userIds) = 0;
    virtual std::string LastError() const = 0;
};

}  // namespace stel
