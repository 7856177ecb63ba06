/*
 * Answers game services requests by handing each message type to its own Answer overload, which
 * reads the session's state, the board limits and the store. Signing in to an existing account
 * takes two requests on one session: one leaves a challenge there, the next spends it and binds
 * the account id that score reports and board reads look up. A valid score report gets no message
 * at first: it returns a claim and marks the account in proving_. The caller must then pass that
 * claim to Settle or ProverBusy, which clear the mark and give the real answer.
 */
#include "server/AccountService.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "match/MatchSetup.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRules.h"
#include "services/net/NetLimits.h"
#include "services/net/NetValidation.h"
#include "services/net/SignInProof.h"

namespace stel {
namespace {

constexpr double kStoreLogLinesPerSecond = 20;
constexpr size_t kRandomBytes = 16;

// 32 hex digits from the system's secure generator; empty when it fails.
std::string RandomHex() {
    unsigned char bytes[kRandomBytes];
    // RAND_bytes returns 1 on success alone; on anything else the buffer must not be used, so
    // callers test for an empty string before using the result as a nonce, id or secret.
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    // Each byte becomes two digits, high half first: 0xA7 gives "a7", so 16 bytes give 32 digits.
    for (unsigned char b : bytes)
        hex += {kHex[b >> 4], kHex[b & 15]};
    return hex;
}

AccountAnswer Refusal(NetOperation op, NetErrorCode code, std::string why) {
    return {OperationFailedMsg{op, code, std::move(why)}, {}, {}};
}

// Why a name the accounts keep cannot be kept; empty when it can. Every store takes the same names.
std::string CheckKept(const std::string& name, const char* what) {
    if (std::string why = NetValidation::CheckName(name, what); !why.empty()) return why;
    return NetValidation::IsUtf8(name) ? std::string() : std::string(what) + " is not UTF-8";
}

LeaderboardRow RowOf(const LeaderboardEntry& entry, int64_t rank,
                     const std::vector<std::string>& withReplays) {
    // A linear search for each row, which stays cheap while few rows of a board keep replays.
    const bool kept = std::find(withReplays.begin(), withReplays.end(), entry.userId) != withReplays.end();
    // Ranks are counted in 64 bits but sent in 32, so a rank of 3,000,000,000 goes out as
    // 2,147,483,647 instead of wrapping to a negative number.
    return {static_cast<int32_t>(std::min<int64_t>(rank, INT32_MAX)),
            entry.userId,
            entry.name,
            entry.country,
            static_cast<int32_t>(entry.score),
            kept};
}

}  // namespace

AccountService::AccountService(std::unique_ptr<IAccountStore> store, ScoreLimits limits, AccountRules rules)
    : store_(std::move(store)),
      limits_(std::move(limits)),
      replaysPerBoard_(rules.replaysPerBoard),
      newAccounts_(rules.newAccountsPerMinute),
      reports_(rules.reportsPerMinute),
      log_(kStoreLogLinesPerSecond, 2 * kStoreLogLinesPerSecond) {}

AccountAnswer AccountService::Handle(const AccountRequest& request) {
    return std::visit(
        [&](const auto& m) -> AccountAnswer {
            using M = std::decay_t<decltype(m)>;
            // A new request type needs both an Answer overload and a place in this list. Without
            // the latter it still compiles and is refused as BadMessage at run time.
            if constexpr (std::is_same_v<M, RequestChallengeMsg> || std::is_same_v<M, SignInMsg> ||
                          std::is_same_v<M, ReportScoreMsg> || std::is_same_v<M, FetchLeaderboardMsg> ||
                          std::is_same_v<M, FetchReplayMsg>)
                return Answer(request, m);
            else
                return Refusal(NetOperation::SignIn, NetErrorCode::BadMessage, "not a game services request");
        },
        request.message);
}

// The store's own error text goes to the log, while the client is told just which step failed.
AccountAnswer AccountService::StoreFailed(const AccountRequest& r, NetOperation op, const char* what) {
    log_.Warn(r.session, "", "accounts: {} failed: {}", what, store_->LastError());
    return Refusal(op, NetErrorCode::StoreFailed, std::string(what) + " failed; try again later");
}

AccountAnswer AccountService::Answer(const AccountRequest& r, const RequestChallengeMsg&) {
    std::string nonce = RandomHex();
    if (nonce.empty())
        return Refusal(NetOperation::SignIn, NetErrorCode::StoreFailed, "no challenge can be made right now");
    // A second request replaces a challenge not yet spent, so a proof made for the earlier one no
    // longer matches. An account the session already signed in to stays bound.
    sessions_[r.session].challenge = nonce;
    return {ChallengeMsg{nonce}, {}, {}};
}

AccountAnswer AccountService::Answer(const AccountRequest& r, const SignInMsg& m) {
    // Both checks are made before the loop starts; when both fail, the display name's reason is
    // the one sent.
    for (const std::string& why :
         {CheckKept(m.displayName, "display name"), CheckKept(m.countryCode, "country code")})
        if (!why.empty()) return Refusal(NetOperation::SignIn, NetErrorCode::BadMessage, why);
    const std::string name = NetValidation::CutAtCharacter(m.displayName, kMaxNameLength);
    const std::string country = NetValidation::CutAtCharacter(m.countryCode, kMaxCountryLength);
    // Both fields empty means a client without an account; it needs no challenge and spends none.
    // With just one of them empty, the message goes on as a sign-in to an existing account.
    if (m.userId.empty() && m.proof.empty()) return NewAccount(r, name, country);
    auto refuse = [](const char* why) { return Refusal(NetOperation::SignIn, NetErrorCode::SignInRefused, why); };
    // A challenge answers one sign-in, whatever becomes of it.
    const std::string challenge = std::exchange(sessions_[r.session].challenge, {});
    // Empty covers both a session that never asked and one whose challenge an earlier attempt has
    // spent, so each retry needs a new challenge.
    if (challenge.empty()) return refuse("ask for a challenge before signing in");
    if (!NetValidation::IsUtf8(m.userId)) return refuse("unknown account or wrong proof");  // no id is so
    AccountRecord account;
    // An unknown id gets the same words as a wrong proof, so the text of the answer does not tell
    // whether the account exists. Keep the refusals alike when changing either.
    switch (store_->FindAccount(m.userId, account)) {
        case StoreStatus::Ok:
            break;
        case StoreStatus::NotFound:
            return refuse("unknown account or wrong proof");
        case StoreStatus::Failed:
            return StoreFailed(r, NetOperation::SignIn, "signing in");
    }
    // The proof is checked against this session's challenge and the stored hash, since the secret
    // itself is never stored.
    if (!SignInProof::Proves(m.proof, challenge, account.secretHash))
        return refuse("unknown account or wrong proof");
    // An empty name or country leaves the one kept (the chat's connection signs in with no country).
    const std::string keptName = name.empty() ? account.name : name;
    const std::string keptCountry = country.empty() ? account.country : country;
    // The store is written only when something changes: an account kept as "Ann" from "SE" that
    // signs in with both fields empty causes no write.
    if ((keptName != account.name || keptCountry != account.country) &&
        store_->UpdateProfile(m.userId, keptName, keptCountry) == StoreStatus::Failed)
        return StoreFailed(r, NetOperation::SignIn, "renaming the account");
    log_.Info(r.session, "", "signed in to the account {}", m.userId);
    // The session is bound only after the proof and any profile update have gone through. Signing
    // in again on the same connection replaces the account, and a refused attempt leaves the
    // earlier one in place.
    sessions_[r.session].accountId = m.userId;
    return {SignedInMsg{m.userId, "", keptName}, m.userId, {}};
}

AccountAnswer AccountService::NewAccount(const AccountRequest& r, const std::string& name,
                                         const std::string& country) {
    // Asked before any random bytes are drawn or the store is written, so a refused address costs
    // neither.
    if (!newAccounts_.Allow(r.address, r.now))
        return Refusal(NetOperation::SignIn, NetErrorCode::RateLimited,
                       "too many new accounts from this address; try again later");
    // Two separate draws, because the id is shown to others in leaderboard rows and must give no
    // hint of the secret.
    const std::string userId = RandomHex(), secret = RandomHex();
    if (userId.empty() || secret.empty())
        return Refusal(NetOperation::SignIn, NetErrorCode::StoreFailed, "no account can be made right now");
    if (store_->AddAccount(userId, {SignInProof::HashOf(secret), name, country}) != StoreStatus::Ok)
        return StoreFailed(r, NetOperation::SignIn, "making an account");
    log_.Info(r.session, "", "signed in to the new account {}", userId);
    sessions_[r.session].accountId = userId;
    // The secret is sent in this answer alone. The store has just its hash, so a client that loses
    // it cannot be given it again.
    return {SignedInMsg{userId, secret, name}, userId, {}};
}

AccountAnswer AccountService::Answer(const AccountRequest& r, const ReportScoreMsg& m) {
    auto refuse = [](NetErrorCode code, std::string why) {
        return Refusal(NetOperation::ReportScore, code, std::move(why));
    };
    // Looked up with find rather than [], so a report from a connection that never signed in adds
    // no entry to sessions_.
    auto proved = sessions_.find(r.session);
    const std::string accountId = proved == sessions_.end() ? "" : proved->second.accountId;
    if (accountId.empty()) return refuse(NetErrorCode::NotSignedIn, "sign in before reporting a score");
    const std::optional<int64_t> maximum = limits_.BoardMaximum(m.board);
    if (!maximum) return refuse(NetErrorCode::BadLeaderboard, "no leaderboard of that name");
    // Both ends are allowed: with a maximum of 500, scores of 0 and 500 pass and 501 is refused.
    if (m.score < 0 || m.score > *maximum) {
        log_.Warn(r.session, "", "refused a score of {} on {} from the account {}: the board takes 0 to {}",
                  m.score, m.board, accountId, *maximum);
        return refuse(NetErrorCode::ScoreOutOfRange, "a score on this board is 0 to " + std::to_string(*maximum));
    }
    // Keyed by account, so several connections share one allowance. Reports refused above do not
    // use it up; those that get here do, whether or not their replay decodes.
    if (!reports_.Allow(accountId, r.now))
        return refuse(NetErrorCode::RateLimited, "too many scores reported; try again later");
    ReplayRead read = ReplayCodec::Decode(m.replay);
    // A replay that does not decode sets why even if its error text is empty, so getting past the
    // check below means that read.replay holds a value and can be moved from.
    std::optional<std::string> why = read.replay ? Unprovable(m, *read.replay) : read.error;
    // Replaces the decoder's error with one that tells the client what is missing.
    if (m.replay.empty()) why = "a score stands only with the replay of the match that made it";
    if (why) {  // each refused report counted against the account's rate, so forgeries cost their sender
        log_.Warn(r.session, "", "refused a score of {} on {} from the account {}: {}", m.score, m.board,
                  accountId, *why);
        return refuse(NetErrorCode::ScoreNotProven, *why);
    }
    // One proof at a time for an account, however many connections it reports on.
    if (!proving_.insert(accountId).second)
        return refuse(NetErrorCode::RateLimited,
                      "a score of this account is being proved; report again once it is answered");
    // The account is now marked in proving_, and only Settle and ProverBusy remove the mark. A
    // claim dropped without either would leave the account's later reports refused, and Forget
    // does not help, as it clears just the session.
    AccountAnswer pending;
    pending.claim = ScoreClaim{accountId, m.board, m.score, std::move(*read.replay), m.replay};
    return pending;
}

std::optional<std::string> AccountService::Unprovable(const ReportScoreMsg& m, const Replay& replay) const {
    if (auto why = ReplayRules::Check(replay)) return why;
    if (replay.online)
        return "a score of an online match is not proved: its rival's shots are its rival's own";
    const MatchSetup setup = MatchSetup::For(replay.kind, replay.level);
    if (!limits_.Takes(m.board, setup.levelArray))
        return "the leaderboard " + m.board + " takes no score of a " + MatchSetup::NameOf(replay.kind) +
               " match";
    // This compares the report with the total the replay states: 1200 reported against a stated
    // 1150 is refused here. Whether playing the match gives that total is left to the verdict
    // passed to Settle.
    if (replay.outcome.playerTotal != m.score)
        return "the replay's match scored " + std::to_string(replay.outcome.playerTotal) + ", not the " +
               std::to_string(m.score) + " reported";
    return std::nullopt;
}

// Clearing the mark lets the account report again, though the allowance this report used is not
// given back.
AccountAnswer AccountService::ProverBusy(const ScoreClaim& claim) {
    proving_.erase(claim.accountId);
    return Refusal(NetOperation::ReportScore, NetErrorCode::RateLimited,
                   "the server is proving too many scores; try again later");
}

AccountAnswer AccountService::Settle(const AccountRequest& r, const ScoreClaim& claim,
                                     const ReplayVerdict& verdict) {
    // Cleared before anything else, so that every return below leaves the account free to report
    // again.
    proving_.erase(claim.accountId);
    if (!verdict.replayed) {
        log_.Warn(r.session, "", "refused a score of {} on {} from the account {}: {}", claim.score,
                  claim.board, claim.accountId, verdict.why);
        return Refusal(NetOperation::ReportScore, NetErrorCode::ScoreNotProven, verdict.why);
    }
    bool improved = false;
    // The account comes from the claim, not the session, so the score is kept even if the
    // connection has closed or signed in to another account meanwhile.
    switch (store_->KeepBest(claim.board, claim.accountId, claim.score, improved)) {
        case StoreStatus::Ok:
            // Without an improvement the report is still answered as a success, with improved
            // false, and its replay is not kept.
            if (improved) KeepReplay(r, claim);
            return {ScoreReportedMsg{claim.board, claim.score, improved}, {}, {}};
        case StoreStatus::NotFound:
            return Refusal(NetOperation::ReportScore, NetErrorCode::NotSignedIn,
                           "the account is gone; sign in again");
        case StoreStatus::Failed:
            break;
    }
    return StoreFailed(r, NetOperation::ReportScore, "keeping a score");
}

// A replay that fails to be kept costs its row only the replay: the score stands, and the failure is logged.
void AccountService::KeepReplay(const AccountRequest& r, const ScoreClaim& claim) {
    std::vector<LeaderboardEntry> best;
    // Read after KeepBest has stored the score, so the list already reflects the claim's new
    // place.
    if (store_->Top(claim.board, replaysPerBoard_, best) != StoreStatus::Ok)
        return log_.Warn(r.session, "", "accounts: reading the best rows failed: {}", store_->LastError());
    const bool amongBest = std::any_of(best.begin(), best.end(), [&](const LeaderboardEntry& entry) {
        return entry.userId == claim.accountId;
    });
    const std::string bytes(claim.bytes.begin(), claim.bytes.end());
    // The drop also runs when the claim is not among the best. With ten replays per board, a row
    // entering at fourth pushes the old tenth to eleventh, whose replay then goes. If keeping the
    // replay fails, the drop is skipped until a later improvement on the board.
    if ((amongBest && store_->KeepReplay(claim.board, claim.accountId, bytes) != StoreStatus::Ok) ||
        store_->DropReplaysBelow(claim.board, replaysPerBoard_) != StoreStatus::Ok)
        log_.Warn(r.session, "", "accounts: keeping a replay failed: {}", store_->LastError());
}

AccountAnswer AccountService::Answer(const AccountRequest& r, const FetchLeaderboardMsg& m) {
    if (!limits_.BoardMaximum(m.board))
        return Refusal(NetOperation::FetchLeaderboard, NetErrorCode::BadLeaderboard, "no leaderboard of that name");
    // A limit of 0 asks for as many rows as a reply may list, and a larger one is cut to that
    // number.
    const int limit =
        m.limit == 0 ? NetLimits::kMaxLeaderboardRows : std::min(m.limit, NetLimits::kMaxLeaderboardRows);
    std::vector<LeaderboardEntry> entries;
    if (store_->Top(m.board, limit, entries) != StoreStatus::Ok)
        return StoreFailed(r, NetOperation::FetchLeaderboard, "reading a leaderboard");
    std::vector<std::string> withReplays;
    // A failure here is only logged: the rows are still sent, with the replay marks withReplays
    // allows.
    if (store_->WithReplays(m.board, withReplays) != StoreStatus::Ok)
        log_.Warn(r.session, "", "accounts: reading which rows keep replays failed: {}", store_->LastError());
    LeaderboardMsg board{m.board, {}};
    // The rank is the row's position, taken before it is added: the first gets 0 + 1 = 1. This
    // relies on Top returning the best first, and equal scores get different ranks.
    for (const LeaderboardEntry& entry : entries)
        board.rows.push_back(RowOf(entry, static_cast<int64_t>(board.rows.size() + 1), withReplays));
    if (!AppendOwnRow(r.session, board))
        return StoreFailed(r, NetOperation::FetchLeaderboard, "reading a rank");
    return {board, {}, {}};
}

// Needs no sign-in; the session serves only to label the log line.
AccountAnswer AccountService::Answer(const AccountRequest& r, const FetchReplayMsg& m) {
    if (!limits_.BoardMaximum(m.board))
        return Refusal(NetOperation::FetchReplay, NetErrorCode::BadLeaderboard,
                       "no leaderboard of that name");
    std::string bytes;
    switch (store_->FindReplay(m.board, m.userId, bytes)) {
        case StoreStatus::Ok:
            return {ReplayMsg{m.board, m.userId, std::vector<uint8_t>(bytes.begin(), bytes.end())}, {}, {}};
        case StoreStatus::NotFound:
            return Refusal(NetOperation::FetchReplay, NetErrorCode::NoReplayKept,
                           "no replay is kept for that row");
        case StoreStatus::Failed:
            break;
    }
    log_.Warn(r.session, "", "accounts: reading a replay failed: {}", store_->LastError());
    return Refusal(NetOperation::FetchReplay, NetErrorCode::StoreFailed,
                   "reading a replay failed; try again later");
}

bool AccountService::AppendOwnRow(SessionId session, LeaderboardMsg& board) {
    auto proved = sessions_.find(session);
    // True means that nothing failed, not that a row was added: a connection that is not signed in
    // simply gets the board as it is.
    if (proved == sessions_.end() || proved->second.accountId.empty()) return true;
    const std::string& accountId = proved->second.accountId;
    for (const LeaderboardRow& row : board.rows)
        if (row.userId == accountId) return true;
    LeaderboardEntry own;
    int64_t rank = 0;
    switch (store_->RankOf(board.board, accountId, own, rank)) {
        case StoreStatus::Ok:
            // The rank comes from the store, so it can jump: after rows 1 to 10 the next may be
            // 57. The reply can thus hold one row more than the limit asked for.
            board.rows.push_back(RowOf(own, rank, {}));
            return true;
        case StoreStatus::NotFound:
            return true;
        case StoreStatus::Failed:
            break;
    }
    return false;
}

}  // namespace stel
