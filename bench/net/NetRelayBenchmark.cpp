// The room server's relay under load on loopback: remote calls bounced between the two clients of each
// room, one call in flight per room, against a bare ENet echo of the same message size as the anchor.
// Both servers run on a thread held to two cores; every delivery is one latency sample (send to
// receipt: two network legs, as an echo's round trip).
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <pthread.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "EnetLibrary.h"
#include "EnetServerHost.h"
#include "MessageCodec.h"
#include "NetLimits.h"
#include "PeerSwarm.h"

namespace stel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kWindow = std::chrono::seconds(2);
constexpr auto kSetupTimeout = std::chrono::seconds(30);

void HoldToCores(std::thread& thread, int first, int count) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int c = first; c < first + count; ++c)
        CPU_SET(c % std::thread::hardware_concurrency(), &set);
    pthread_setaffinity_np(thread.native_handle(), sizeof set, &set);
}

std::vector<uint8_t> ShotCall() {
    return EncodeMessage(
        ClientMessage{RpcMsg{1001,
                             "RPCTakeShot",
                             RpcTarget::Others,
                             {NetVector3{1, 2, 3}, NetQuaternion{0, 0.7f, 0, 0.7f}, NetVector3{0, 0, 1}}}});
}

struct Samples {
    std::vector<double> micros;
    size_t deliveries = 0;
    double Percentile(double p) {
        if (micros.empty()) return 0;
        size_t k = static_cast<size_t>(p * static_cast<double>(micros.size() - 1));
        std::nth_element(micros.begin(), micros.begin() + static_cast<long>(k), micros.end());
        return micros[k];
    }
};

struct Figures {
    double callsPerSecond, p50, p99;
};
std::map<int64_t, Figures> echoFigures;

void Report(benchmark::State& state, Samples& samples, double seconds, const Figures* anchor) {
    Figures f{static_cast<double>(samples.deliveries) / seconds, samples.Percentile(0.5),
              samples.Percentile(0.99)};
    state.counters["calls_per_s"] = f.callsPerSecond;
    state.counters["p50_us"] = f.p50;
    state.counters["p99_us"] = f.p99;
    if (anchor) {
        state.counters["rate_vs_echo"] = f.callsPerSecond / anchor->callsPerSecond;
        state.counters["p50_vs_echo"] = f.p50 / anchor->p50;
        state.counters["p99_vs_echo"] = f.p99 / anchor->p99;
    } else {
        echoFigures[state.range(0)] = f;
    }
}

// Services the swarm until done() or the time-out; false on time-out.
bool ServiceUntil(PeerSwarm& swarm, const PeerSwarm::ConnectHandler& onConnect,
                  const PeerSwarm::PacketHandler& onPacket, const std::function<bool()>& done) {
    auto deadline = Clock::now() + kSetupTimeout;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        swarm.Service(onConnect, onPacket);
    }
    return true;
}

class EchoServer {
public:
    EchoServer() {
        ENetAddress address{};
        enet_address_set_host(&address, "127.0.0.1");
        address.port = 0;
        host_ = enet_host_create(&address, 4000, 2, 0, 0);
        thread_ = std::thread([this] { Run(); });
        HoldToCores(thread_, 0, 2);
    }
    ~EchoServer() {
        stop_ = true;
        thread_.join();
        enet_host_destroy(host_);
    }
    uint16_t Port() const { return host_->address.port; }

private:
    void Run() {
        while (!stop_) {
            ENetEvent event;
            int got = enet_host_service(host_, &event, 5);
            while (got > 0) {
                if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    ENetPacket* copy = enet_packet_create(event.packet->data, event.packet->dataLength,
                                                          ENET_PACKET_FLAG_RELIABLE);
                    if (enet_peer_send(event.peer, 0, copy) != 0) enet_packet_destroy(copy);
                    enet_packet_destroy(event.packet);
                }
                got = enet_host_check_events(host_, &event);
            }
            enet_host_flush(host_);
        }
    }
    ENetHost* host_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_EnetEcho(benchmark::State& state) {
    EnsureEnetInitialised();
    const int clients = static_cast<int>(state.range(0));
    EchoServer echo;
    PeerSwarm swarm(echo.Port(), clients);
    const std::vector<uint8_t> payload = ShotCall();
    std::vector<Clock::time_point> sentAt(clients);
    int connected = 0;
    Samples samples;
    bool measuring = false;
    auto send = [&](int peer) {
        sentAt[peer] = Clock::now();
        swarm.Send(peer, payload);
    };
    auto onConnect = [&](int peer) {
        ++connected;
        send(peer);
    };
    auto onPacket = [&](int peer, std::span<const uint8_t>) {
        if (measuring) {
            samples.micros.push_back(
                std::chrono::duration<double, std::micro>(Clock::now() - sentAt[peer]).count());
            ++samples.deliveries;
        }
        send(peer);
    };
    if (!ServiceUntil(swarm, onConnect, onPacket, [&] { return connected == clients; })) {
        state.SkipWithError("echo clients did not connect");
        return;
    }
    for (auto _ : state) {
        measuring = true;
        auto start = Clock::now();
        while (Clock::now() - start < kWindow)
            swarm.Service(onConnect, onPacket);
        measuring = false;
        Report(state, samples, std::chrono::duration<double>(Clock::now() - start).count(), nullptr);
    }
}

class RelayServer {
public:
    RelayServer() {
        ServerOptions options;
        options.port = 0;
        options.maxClients = 4095;
        options.maxRooms = 2000;
        // One call in flight per room is far above the game's rate; lift the flood guard.
        options.messagesPerSecond = 1e9;
        options.messageBurst = 1e9;
        host_ = std::make_unique<EnetServerHost>(options);
        host_->Start();
        thread_ = std::thread([this] { host_->Run(stop_); });
        HoldToCores(thread_, 0, 2);
    }
    ~RelayServer() {
        stop_ = true;
        thread_.join();
    }
    uint16_t Port() const { return host_->Port(); }

private:
    std::unique_ptr<EnetServerHost> host_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

void BM_RoomRelay(benchmark::State& state) {
    const int rooms = static_cast<int>(state.range(0));
    const int clients = 2 * rooms;
    RelayServer server;
    PeerSwarm swarm(server.Port(), clients);
    const std::vector<uint8_t> call = ShotCall();
    std::vector<Clock::time_point> sentAt(rooms);
    int welcomed = 0, inRoom = 0;
    std::vector<bool> partnerJoined(rooms, false);
    Samples samples;
    bool measuring = false;
    auto encode = [](const ClientMessage& m) { return EncodeMessage(m); };
    auto send = [&](int peer) {
        sentAt[peer / 2] = Clock::now();
        swarm.Send(peer, call);
    };
    auto onConnect = [&](int peer) {
        swarm.Send(peer,
                   encode(HelloMsg{NetLimits::kProtocolVersion, "bench", fmt::format("b{}", peer), "b"}));
    };
    auto onPacket = [&](int peer, std::span<const uint8_t> bytes) {
        auto message = DecodeServerMessage(bytes, nullptr);
        if (!message) return;
        if (std::holds_alternative<WelcomeMsg>(*message)) ++welcomed;
        if (std::holds_alternative<JoinedRoomMsg>(*message)) ++inRoom;
        if (std::holds_alternative<PlayerEnteredMsg>(*message)) partnerJoined[peer / 2] = true;
        if (std::holds_alternative<RpcReceivedMsg>(*message)) {
            if (measuring) {
                samples.micros.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - sentAt[peer / 2]).count());
                ++samples.deliveries;
            }
            send(peer);
        }
    };
    auto room = [](int peer) { return fmt::format("bench-{}", peer / 2); };
    bool ready = ServiceUntil(swarm, onConnect, onPacket, [&] { return welcomed == clients; });
    RoomOptions twoPlayers;
    twoPlayers.maxPlayers = 2;
    for (int p = 0; ready && p < clients; p += 2)
        swarm.Send(p, encode(CreateRoomMsg{room(p), twoPlayers, {}}));
    ready = ready && ServiceUntil(swarm, onConnect, onPacket, [&] { return inRoom == rooms; });
    for (int p = 1; ready && p < clients; p += 2)
        swarm.Send(p, encode(JoinRoomMsg{room(p)}));
    ready = ready && ServiceUntil(swarm, onConnect, onPacket, [&] {
                return inRoom == clients &&
                       std::all_of(partnerJoined.begin(), partnerJoined.end(), [](bool b) { return b; });
            });
    if (!ready) {
        state.SkipWithError("relay clients did not pair up");
        return;
    }
    for (int p = 0; p < clients; p += 2)
        send(p);
    for (auto _ : state) {
        measuring = true;
        auto start = Clock::now();
        while (Clock::now() - start < kWindow)
            swarm.Service(onConnect, onPacket);
        measuring = false;
        auto anchor = echoFigures.find(state.range(0));
        Report(state, samples, std::chrono::duration<double>(Clock::now() - start).count(),
               anchor == echoFigures.end() ? nullptr : &anchor->second);
    }
    state.counters["rooms_held"] = rooms;
}

// Echo first: its figures are the anchor the relay is compared with.
BENCHMARK(BM_EnetEcho)->Arg(1)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RoomRelay)->Arg(1)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

struct QuietLog {
    QuietLog() { spdlog::set_level(spdlog::level::warn); }
} quietLog;

}  // namespace
}  // namespace stel
