#pragma once
// The game's accounts and leaderboards, kept by stelmark-server: sign-in to a server-issued account,
// score reports and leaderboard fetches over a connection of its own, apart from the room service's.
// An account is proved by the secret the server issued with it, which never crosses the wire again:
// the client answers a fresh challenge with it (SignInProof). A user id alone proves nothing, and a
// report always counts for the account this connection signed in to. Plain C++: Service() pumps it
// on the main thread, and every answer is delivered from inside Service().
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/net/NetMessages.h"
#include "services/net/NetworkSettings.h"

namespace stel {

class EnetClientConnection;

struct AccountCredentials {
    std::string userId;
    std::string secret;
    bool Empty() const { return userId.empty() && secret.empty(); }
};

// How a request ended: ok, or the server's code and text (code 0: the server could not be reached).
struct ServiceReply {
    bool ok = false;
    NetErrorCode code{};
    std::string message;
};

class GameServicesClient {
public:
    using SignInDone = std::function<void(const ServiceReply&, const AccountCredentials&)>;
    using ReportDone = std::function<void(const ServiceReply&, bool improved)>;
    using BoardDone = std::function<void(const ServiceReply&, const std::vector<LeaderboardRow>&)>;
    using ReplayDone = std::function<void(const ServiceReply&, const std::vector<uint8_t>& replay)>;

    GameServicesClient();
    ~GameServicesClient();
    GameServicesClient(const GameServicesClient&) = delete;
    GameServicesClient& operator=(const GameServicesClient&) = delete;
    // The process-wide client the game uses.
    static GameServicesClient& Instance();

    void SetSettings(const NetworkSettings& settings) { settings_ = settings; }
    const NetworkSettings& Settings() const { return settings_; }

    // Connects when needed and signs in: with empty credentials the server makes a new account and the
    // answer carries its id and secret, which only this answer ever tells. False when it cannot be sent.
    // The display name and country code are what the account's leaderboard rows show.
    bool SignIn(const AccountCredentials& account, const std::string& displayName,
                const std::string& countryCode, SignInDone done);
    bool IsSignedIn() const { return !userId_.empty(); }
    // The signed-in account's id; empty before sign-in has completed.
    const std::string& UserId() const { return userId_; }
    // The score with the replay of the match that made it, which the server plays again before it keeps
    // the score. False, with nothing sent, unless signed in with a replay of at most kMaxReplayBytes.
    bool ReportScore(const std::string& board, int32_t score, std::vector<uint8_t> replay, ReportDone done);
    bool FetchLeaderboard(const std::string& board, uint8_t limit, BoardDone done);
    // The replay a row of the board kept (its bytes, empty when refused).
    bool FetchReplay(const std::string& board, const std::string& userId, ReplayDone done);
    // Closes the connection; what was still asked ends as not reached.
    void SignOut();
    void Service();

private:
    struct Pending {
        explicit Pending(NetOperation op) : operation(op) {}
        NetOperation operation;
        SignInDone signedIn;
        ReportDone reported;
        BoardDone board;
        ReplayDone replay;
        // For a challenge asked: the sign-in that answers it, sent once it comes, and the secret to
        // answer with.
        std::optional<SignInMsg> signIn;
        std::string secret;
    };

    bool Request(const ClientMessage& message, Pending pending);
    void Handle(const ServerMessage& message);
    void Answer(const ServiceReply& reply, const ServerMessage* message);
    // The challenge came: the sign-in waiting for it goes out with its proof.
    void Prove(Pending challenge, const ChallengeMsg& nonce);
    void Close(const std::string& why);

    NetworkSettings settings_;
    std::unique_ptr<EnetClientConnection> connection_;
    bool welcomed_ = false;
    std::vector<ClientMessage> unsent_;  // asked before the server said welcome
    std::deque<Pending> pending_;        // the server answers in the order it was asked
    std::string userId_;
};

}  // namespace stel
