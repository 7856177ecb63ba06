/*
 * Sends sign-in, score, leaderboard and replay requests over one connection, opened by the first
 * request that needs it, and hands each answer to that request's callback. Messages wait in
 * unsent_ until the server's welcome, while pending_ holds one entry per request in the order
 * sent; answers are matched to entries by that order alone. There is no worker and no lock: the
 * game has to keep calling Service, and callbacks run inside it or inside SignOut.
 */
#include "services/gameservices/GameServicesClient.h"

#include <spdlog/spdlog.h>

#include "services/net/EnetClientConnection.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"
#include "services/net/NetValidation.h"
#include "services/net/SignInProof.h"

namespace stel {

GameServicesClient::GameServicesClient() : settings_(NetworkSettings::FromEnvironment()) {}

// Requests still open are discarded here without their callbacks being run.
GameServicesClient::~GameServicesClient() = default;

GameServicesClient& GameServicesClient::Instance() {
    static GameServicesClient client;
    return client;
}

// False means nothing was sent and done will not be called. An empty account has no secret to
// prove, so its sign-in goes out at once with a blank proof; otherwise a challenge is requested
// first.
bool GameServicesClient::SignIn(const AccountCredentials& account, const std::string& displayName,
                                const std::string& countryCode, SignInDone done) {
    // All three checks run before the loop starts, and the first that gives a reason is the one
    // logged.
    for (const std::string& why : {NetValidation::CheckName(account.userId, "user id"),
                                   NetValidation::CheckName(displayName, "display name"),
                                   NetValidation::CheckName(countryCode, "country code")})
        if (!why.empty()) {
            spdlog::warn("game services: sign-in not sent: {}", why);
            return false;
        }
    SignInMsg signIn{account.userId, "", displayName, countryCode};
    Pending pending{NetOperation::SignIn};
    pending.signedIn = std::move(done);
    if (account.Empty()) return Request(signIn, std::move(pending));
    if (account.secret.size() != SignInProof::kSecretLength) {
        spdlog::warn("game services: sign-in not sent: the saved secret is not one the server issued");
        return false;
    }
    // The finished sign-in, lacking only its proof, waits in the pending entry until the nonce
    // arrives. Its presence is what tells Answer to go on to Prove.
    pending.signIn = std::move(signIn);
    pending.secret = account.secret;
    return Request(RequestChallengeMsg{}, std::move(pending));
}

// The caller must have checked that challenge.signIn is set. The callback moves on to a new entry
// at the back of pending_, which matches the sending order: with a challenge and a fetch open, the
// challenge leaves and the queue becomes fetch, sign-in.
void GameServicesClient::Prove(Pending challenge, const ChallengeMsg& nonce) {
    SignInMsg signIn = std::move(*challenge.signIn);
    signIn.proof = SignInProof::Answer(challenge.secret, nonce.nonce);
    Pending next{NetOperation::SignIn};
    next.signedIn = std::move(challenge.signedIn);
    Request(signIn, std::move(next));
}

bool GameServicesClient::ReportScore(const std::string& board, int32_t score, std::vector<uint8_t> replay,
                                     ReportDone done) {
    // The replay must hold from 1 to kMaxReplayBytes bytes, the limit included.
    if (!IsSignedIn() || replay.empty() || replay.size() > NetLimits::kMaxReplayBytes) return false;
    Pending pending{NetOperation::ReportScore};
    pending.reported = std::move(done);
    return Request(ReportScoreMsg{board, score, std::move(replay)}, std::move(pending));
}

bool GameServicesClient::FetchLeaderboard(const std::string& board, uint8_t limit, BoardDone done) {
    Pending pending{NetOperation::FetchLeaderboard};
    pending.board = std::move(done);
    return Request(FetchLeaderboardMsg{board, limit}, std::move(pending));
}

bool GameServicesClient::FetchReplay(const std::string& board, const std::string& userId, ReplayDone done) {
    Pending pending{NetOperation::FetchReplay};
    pending.replay = std::move(done);
    return Request(FetchReplayMsg{board, userId}, std::move(pending));
}

bool GameServicesClient::Request(const ClientMessage& message, Pending pending) {
    if (!connection_) {
        // Kept local until Connect succeeds, so a failure leaves connection_ null and the next
        // request tries afresh.
        auto connection = std::make_unique<EnetClientConnection>();
        if (!connection->Connect(settings_.serverHost, settings_.serverPort)) {
            spdlog::warn("game services: cannot reach {}", settings_.serverHost);
            return false;
        }
        connection_ = std::move(connection);
        welcomed_ = false;
    }
    if (welcomed_)
        connection_->Send(EncodeMessage(message), NetChannel::Reliable);
    else
        unsent_.push_back(message);
    // Each message sent or queued above needs exactly one entry here, in the same order, or every
    // later answer would go to the wrong callback.
    pending_.push_back(std::move(pending));
    return true;
}

void GameServicesClient::SignOut() {
    if (connection_) connection_->DisconnectNow();
    Close("signed out");
}

// Fails every request open at this moment with why. The members are reset first, because a
// callback may make a new request and must find no old connection. With A and B open, if A's
// callback asks for C, the loop still runs twice, for A and B, and C stays. The empty test covers
// a callback that itself signs out and drains the queue.
void GameServicesClient::Close(const std::string& why) {
    connection_.reset();
    welcomed_ = false;
    unsent_.clear();
    userId_.clear();
    // Only what was open now: an answer may already ask again, on a new connection.
    for (size_t open = pending_.size(); open > 0 && !pending_.empty(); --open)
        Answer({false, NetErrorCode{}, why}, nullptr);
}

void GameServicesClient::Service() {
    if (!connection_) return;
    std::vector<EnetClientConnection::Event> events;
    connection_->Service(events);
    for (auto& event : events) {
        switch (event.kind) {
            // The hello gets no entry in pending_, as the welcome that follows is taken by Handle
            // and never reaches Answer.
            case EnetClientConnection::Event::Kind::Connected:
                // This connection keeps no room identity: the server names it, and the account proves it.
                connection_->Send(
                    EncodeMessage(HelloMsg{NetLimits::kProtocolVersion, settings_.appVersion, "", ""}),
                    NetChannel::Reliable);
                break;
            case EnetClientConnection::Event::Kind::Received:
                if (auto message = DecodeServerMessage(event.data, nullptr)) Handle(*message);
                // Handle can drop the connection, through a refusal or a callback that signs out,
                // and the events left over came from it.
                if (!connection_) return;
                break;
            case EnetClientConnection::Event::Kind::Disconnected:
                return Close("the server could not be reached");
        }
    }
    if (connection_) connection_->Flush();
}

void GameServicesClient::Handle(const ServerMessage& message) {
    if (std::holds_alternative<WelcomeMsg>(message)) {
        // The waiting messages go out in the order they were asked for, which is the order of
        // their entries in pending_.
        welcomed_ = true;
        for (const ClientMessage& m : unsent_)
            connection_->Send(EncodeMessage(m), NetChannel::Reliable);
        unsent_.clear();
    } else if (const auto* m = std::get_if<RefusedMsg>(&message)) {
        spdlog::warn("game services: refused: {}", m->reason);
        if (connection_) connection_->DisconnectNow();
        Close(m->reason);
    } else if (const auto* m = std::get_if<OperationFailedMsg>(&message)) {
        // The message is of none of the types Answer looks for, so the callback gets the error
        // with an empty result.
        Answer({false, m->code, m->message}, &message);
    } else if (std::holds_alternative<SignedInMsg>(message) ||
               std::holds_alternative<ScoreReportedMsg>(message) ||
               std::holds_alternative<LeaderboardMsg>(message) ||
               std::holds_alternative<ChallengeMsg>(message) || std::holds_alternative<ReplayMsg>(message)) {
        Answer({true, NetErrorCode{}, {}}, &message);
    }
}

// The answer to the oldest request still open; the server answers every request, in order.
void GameServicesClient::Answer(const ServiceReply& reply, const ServerMessage* message) {
    if (pending_.empty()) return;
    // Taken off the queue before any callback runs, since a callback may add a request or sign
    // out, and Close would then answer this entry a second time.
    Pending p = std::move(pending_.front());
    pending_.pop_front();
    switch (p.operation) {
        case NetOperation::SignIn: {
            // The message is null when Close is failing the request. After a challenge the caller
            // hears nothing yet; its callback runs on the answer to the proof.
            const auto* challenge = message ? std::get_if<ChallengeMsg>(message) : nullptr;
            if (challenge && p.signIn) return Prove(std::move(p), *challenge);
            AccountCredentials account;
            if (const auto* m = message ? std::get_if<SignedInMsg>(message) : nullptr) {
                account = {m->userId, m->secret};
                // Set before the callback, which can then already make calls that need a signed-in
                // account. A failed sign-in leaves the old value.
                userId_ = m->userId;
            }
            if (p.signedIn) p.signedIn(reply, account);
            break;
        }
        case NetOperation::ReportScore: {
            const auto* m = message ? std::get_if<ScoreReportedMsg>(message) : nullptr;
            if (p.reported) p.reported(reply, m && m->improved);
            break;
        }
        case NetOperation::FetchReplay: {
            const auto* m = message ? std::get_if<ReplayMsg>(message) : nullptr;
            if (p.replay) p.replay(reply, m ? m->replay : std::vector<uint8_t>{});
            break;
        }
        // Leaderboard fetches end here, being the one other operation this client queues.
        default: {
            const auto* m = message ? std::get_if<LeaderboardMsg>(message) : nullptr;
            if (p.board) p.board(reply, m ? m->rows : std::vector<LeaderboardRow>{});
            break;
        }
    }
}

}  // namespace stel
