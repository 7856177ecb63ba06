// What one whole online versus match costs the room server: two clients' messages as the game sends
// them (quick match, ready-up, the lobby's start, the load, ten turns with their shots and scores,
// both shooters' position streams at the game's rate, the clock samples, the game over and the leave),
// fed straight into the server's logic on a simulated clock. The transport is left out: these are the
// server's own CPU time, its messages in and out and their payload bytes for one match.
#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include <functional>
#include <vector>

#include "server/RoomServer.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"

namespace stel {
namespace {

// The game's own pace (NetworkSystem, NetworkClient, the turn clock and the lobby's delays).
constexpr double kStreamRate = 10.0;       // position serialisations per second per shooter
constexpr double kClockSampleEvery = 1.0;  // after the first five, one tenth of a second apart
constexpr int kTurns = 10;                 // five rounds of two turns
constexpr double kTurnSeconds = 8.0;       // the shot, the bullet's flight, the hand-over second
constexpr double kLobbySeconds = 6.0;      // the 2 s ready toggle and the 3 s start
constexpr double kLoadAndCountdown = 6.0;  // the scene load and the 5 s countdown

class CountingOutput : public IServerOutput {
public:
    size_t messages = 0, bytes = 0, refusals = 0;
    void Send(SessionId, std::span<const uint8_t> data, NetChannel) override {
        ++messages;
        bytes += data.size();
        // A script the server refuses measures nothing: only the first random join may fail.
        if (!data.empty() && (data[0] == OperationFailedMsg::kType || data[0] == ErrorNoticeMsg::kType))
            ++refusals;
    }
    void Drop(SessionId) override {}
};

// Two clients and the server between them, on one clock.
class ScriptedMatch {
public:
    ScriptedMatch() : server_(ServerOptions{}, out) {}

    CountingOutput out;
    size_t messagesIn = 0, bytesIn = 0;

    void Play() {
        for (SessionId id : {kA, kB}) {
            server_.OnConnect(id, now_);
            Send(id, HelloMsg{NetLimits::kProtocolVersion, "1.0", "", id == kA ? "Ann" : "Bob"});
        }
        SampleClocksFast();
        QuickMatch();
        Lobby();
        Load();
        for (int turn = 0; turn < kTurns; ++turn)
            Turn(turn % 2 == 0 ? kA : kB, turn % 2);
        for (SessionId id : {kA, kB})
            Send(id, SetRoomPropertiesMsg{{{"gameOver", true}}});
        for (SessionId id : {kA, kB})
            Send(id, LeaveRoomMsg{});
        for (SessionId id : {kA, kB})
            server_.OnDisconnect(id);
    }

private:
    static constexpr SessionId kA = 1, kB = 2;  // A makes the room and is its master client
    static constexpr int32_t kActorA = 1, kActorB = 2;

    template <class M>
    void Send(SessionId id, const M& message) {
        const std::vector<uint8_t> bytes = EncodeMessage(ClientMessage{message});
        ++messagesIn;
        bytesIn += bytes.size();
        server_.OnPacket(id, bytes, now_);
    }

    // Lets time pass: the clock samples and, once the shooters exist, their position streams.
    void Pass(double seconds) {
        const double end = now_ + seconds;
        while (now_ < end) {
            const double step = std::min(end - now_, 1.0 / kStreamRate);
            now_ += step;
            if (streaming_)
                for (auto [id, actor] : {std::pair{kA, kActorA}, std::pair{kB, kActorB}})
                    Send(id, StateUpdateMsg{View(actor), {NetVector3{1.0f, 1.6f, -3.0f}}});
            if (now_ >= nextClockSample_) {
                for (SessionId id : {kA, kB})
                    Send(id, TimeRequestMsg{now_});
                nextClockSample_ = now_ + kClockSampleEvery;
            }
        }
    }
    void SampleClocksFast() {
        for (int i = 0; i < 5; ++i) {
            for (SessionId id : {kA, kB})
                Send(id, TimeRequestMsg{now_});
            now_ += 0.1;
        }
        nextClockSample_ = now_ + kClockSampleEvery;
    }
    static int32_t View(int32_t actor) { return actor * NetLimits::kViewIdsPerActor + 1; }

    void QuickMatch() {
        const PropertyTable tier{{"gameType", int32_t{1}}};
        Send(kA, JoinRandomRoomMsg{tier, 2});  // none yet: the lobby makes one
        RoomOptions options;
        options.maxPlayers = 2;
        options.customProperties = tier;
        options.lobbyProperties = {"gameType"};
        Send(kA, CreateRoomMsg{"Room 4821", options, {}});
        Send(kB, JoinRandomRoomMsg{tier, 2});
    }
    void Lobby() {
        for (auto [id, actor] : {std::pair{kA, kActorA}, std::pair{kB, kActorB}}) {
            Send(id, SetPlayerPropertiesMsg{actor, {{"PlayerLoadedLevel", false}}});
            Send(id, SetPlayerPropertiesMsg{actor,
                                            {{"IsPlayerReady", false},
                                             {"PlayerCountry", std::string("DE")},
                                             {"PlayerAwatar", int32_t{2}}}});
            Send(id, SetPlayerPropertiesMsg{actor, {{"score", int32_t{0}}}});
        }
        Pass(2.0);
        for (auto [id, actor] : {std::pair{kA, kActorA}, std::pair{kB, kActorB}})
            Send(id, SetPlayerPropertiesMsg{actor, {{"IsPlayerReady", true}}});
        Pass(kLobbySeconds - 2.0);
        Send(kA, SetRoomFlagsMsg{false, true});
        Send(kA, SetRoomFlagsMsg{false, false});
        Send(kA, SetRoomPropertiesMsg{
                     {{"loadingPlayer", true}, {"playerlevel", int32_t{2}}, {"playerSkinid", int32_t{1}}}});
        Send(kA, LoadSceneMsg{"Sniper_Shooting_Final_3Envs"});
    }
    void Load() {
        for (auto [id, actor] : {std::pair{kA, kActorA}, std::pair{kB, kActorB}})
            Send(id, SetPlayerPropertiesMsg{actor, {{"PlayerLoadedLevel", true}}});
        Send(kA, SetRoomPropertiesMsg{{{"StartTime", static_cast<float>(now_)}}});
        Pass(kLoadAndCountdown);
        for (auto [id, actor] : {std::pair{kA, kActorA}, std::pair{kB, kActorB}}) {
            Send(id, InstantiateMsg{View(actor), "Shooter_3", {}, {}, 0});
            Send(id,
                 RpcMsg{View(actor),
                        "RPCInitData",
                        RpcTarget::Others,
                        {actor - 1, int32_t{30}, int32_t{100}, std::string("DE"), int32_t{2}, int32_t{3}}});
        }
        streaming_ = true;
    }
    void Turn(SessionId shooter, int32_t turnId) {
        const int32_t actor = shooter == kA ? kActorA : kActorB;
        Send(kA, SetRoomPropertiesMsg{{{"PlayerTurn", true}, {"TURN_ID", turnId}}});
        for (SessionId id : {kA, kB})
            Send(id, SetRoomPropertiesMsg{{{"PlayerTurn", false}, {"TURN_ID", int32_t{5}}}});
        Pass(kTurnSeconds / 2);
        Send(shooter, RpcMsg{View(actor),
                             "RPCTakeShot",
                             RpcTarget::AllViaServer,
                             {NetVector3{0, 1.6f, 0}, NetQuaternion{}, NetVector3{0, 0, 1}}});
        Pass(kTurnSeconds / 2 - 1.0);
        Send(shooter, RpcMsg{View(actor), "RPCShotScore", RpcTarget::Others, {int32_t{9}}});
        Pass(1.0);
    }

    RoomServer server_;
    double now_ = 0;
    double nextClockSample_ = 0;
    bool streaming_ = false;
};

void BM_ServerCostOfOneVersusMatch(benchmark::State& state) {
    size_t in = 0, out = 0, bytesIn = 0, bytesOut = 0;
    for (auto _ : state) {
        ScriptedMatch match;
        match.Play();
        if (match.out.refusals != 1) {
            state.SkipWithError("the server refused a step of the match");
            return;
        }
        in = match.messagesIn, bytesIn = match.bytesIn;
        out = match.out.messages, bytesOut = match.out.bytes;
    }
    state.counters["messages_in"] = static_cast<double>(in);
    state.counters["messages_out"] = static_cast<double>(out);
    state.counters["bytes_in"] = static_cast<double>(bytesIn);
    state.counters["bytes_out"] = static_cast<double>(bytesOut);
}
BENCHMARK(BM_ServerCostOfOneVersusMatch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stel
