#pragma once
// The rules of accounts and leaderboards, on the store thread: sign-in by challenge, new accounts at a
// bounded rate per address, score reports within each board's range and at a bounded rate per
// account, each proved by its replay before it is kept, and leaderboard and replay reads. Each request
// gets exactly one answer; a report's waits for its proof, which the store thread asks of the prover and
// hands back to Settle. It keeps what each connection has proved (the account it signed in to, the
// challenge it was given), which its requests, taken in the order they came, see at once. A signed-in
// connection reading a board gets its own rank too. The store behind it is any IAccountStore; its
// failures are logged with their cause.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "replay/Replay.h"
#include "replay/ReplayPlayback.h"
#include "server/EventLog.h"
#include "server/IAccountStore.h"
#include "server/IServerOutput.h"
#include "server/KeyedRateLimiter.h"
#include "server/ScoreLimits.h"
#include "services/net/NetMessages.h"

namespace stel {

// One game services request of a connection.
struct AccountRequest {
    SessionId session = 0;
    uint32_t address = 0;   // the connection's source address
    ClientMessage message;  // RequestChallengeMsg, SignInMsg, ReportScoreMsg or FetchLeaderboardMsg
    double now = 0;         // server clock when it came
};

// A report that has passed every rule but its proof: the score stands once its replay plays back.
struct ScoreClaim {
    std::string accountId;
    std::string board;
    int32_t score = 0;
    Replay replay;
    std::vector<uint8_t> bytes;  // the replay as it came, kept with the row when it is near the top
};

struct AccountAnswer {
    ServerMessage message;
    std::string signedInAs;  // not empty: the connection is now signed in to this account
    // Set instead of a message: the answer waits for the claim's proof.
    std::optional<ScoreClaim> claim;
};

struct AccountRules {
    double newAccountsPerMinute = 0;  // per source address; 0: no limit
    double reportsPerMinute = 0;      // per account; 0: no limit
    int replaysPerBoard = 10;         // the best rows of each board keep their replays
};

class AccountService {
public:
    static constexpr size_t kMaxNameLength = 32;  // display names are cut to this many bytes
    static constexpr size_t kMaxCountryLength = 8;

    AccountService(std::unique_ptr<IAccountStore> store, ScoreLimits limits, AccountRules rules);

    AccountAnswer Handle(const AccountRequest& request);
    // The answer to a report whose claim was proved, or not, by verdict.
    AccountAnswer Settle(const AccountRequest& request, const ScoreClaim& claim,
                         const ReplayVerdict& verdict);
    // The answer to a report whose claim the prover had no room for.
    AccountAnswer ProverBusy(const ScoreClaim& claim);
    // The connection closed: what it proved goes with it.
    void Forget(SessionId session) { sessions_.erase(session); }

private:
    struct Proved {
        std::string accountId;  // the account it signed in to, if any
        std::string challenge;  // the nonce it was given and has not spent, if any
    };

    AccountAnswer Answer(const AccountRequest& r, const RequestChallengeMsg& m);
    AccountAnswer Answer(const AccountRequest& r, const SignInMsg& m);
    AccountAnswer Answer(const AccountRequest& r, const ReportScoreMsg& m);
    AccountAnswer Answer(const AccountRequest& r, const FetchLeaderboardMsg& m);
    AccountAnswer Answer(const AccountRequest& r, const FetchReplayMsg& m);
    // Why the report's replay cannot prove it, or nothing.
    std::optional<std::string> Unprovable(const ReportScoreMsg& m, const Replay& replay) const;
    // Keeps the claim's replay with its row when the row is among the board's best.
    void KeepReplay(const AccountRequest& r, const ScoreClaim& claim);
    // A signed-in connection's own row, with its rank, after the best when it is not among them and has
    // a score on the board; false when the store fails.
    bool AppendOwnRow(SessionId session, LeaderboardMsg& board);
    AccountAnswer NewAccount(const AccountRequest& r, const std::string& name, const std::string& country);
    // The store failed: logged with its cause, and answered as such.
    AccountAnswer StoreFailed(const AccountRequest& r, NetOperation op, const char* what);

    std::unique_ptr<IAccountStore> store_;
    std::unordered_map<SessionId, Proved> sessions_;
    std::unordered_set<std::string> proving_;  // accounts with a report waiting for its proof
    ScoreLimits limits_;
    int replaysPerBoard_;
    KeyedRateLimiter<uint32_t> newAccounts_;
    KeyedRateLimiter<std::string> reports_;
    EventLog log_;
};

}  // namespace stel
