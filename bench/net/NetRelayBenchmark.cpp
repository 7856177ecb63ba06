// The room server's relay under load on loopback: remote calls bounced between the two clients of each
// room, one call in flight per room, against a bare ENet echo of the same message size as the anchor.
// Both servers run on one thread held to two cores; the clients are spread over worker threads on the
// other cores so that the server, not the load generator, is what is measured. Every delivery is one
// latency sample, from send to receipt: two network legs, as an echo's round trip.
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <pthread.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <map>
#include <memory>
#include <thread>

#include "bench/net/PeerSwarm.h"
#include "server/ServerNode.h"
#include "services/net/EnetLibrary.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"

namespace stel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kWindow = std::chrono::seconds(2);
constexpr auto kSetupTimeout = std::chrono::seconds(30);
constexpr int kServerCores = 2;
constexpr int kMaxClientThreads = 4;
constexpr int kConnectBatch = 50;

void HoldToCores(pthread_t thread, int first, int count) {
    cpu_set_t set;
    CPU_ZERO(&set);
    int cores = static_cast<int>(std::thread::hardware_concurrency());
    for (int c = first; c < first + count; ++c)
        CPU_SET(c % cores, &set);
    pthread_setaffinity_np(thread, sizeof set, &set);
}

double ThreadCpuSeconds(pthread_t thread) {
    clockid_t id;
    timespec ts{};
    if (pthread_getcpuclockid(thread, &id) != 0 || clock_gettime(id, &ts) != 0) return 0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::vector<uint8_t> ShotCall() {
    return EncodeMessage(
        ClientMessage{RpcMsg{1001,
                             "RPCTakeShot",
                             RpcTarget::Others,
                             {NetVector3{1, 2, 3}, NetQuaternion{0, 0.7f, 0, 0.7f}, NetVector3{0, 0, 1}}}});
}

double MicrosSince(Clock::time_point t) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t).count();
}

// A server on a thread of its own, held to the server cores.
class ServerThread {
public:
    template <class Fn>
    explicit ServerThread(Fn run) : thread_([this, run] { run(stop_); }) {
        HoldToCores(thread_.native_handle(), 0, kServerCores);
    }
    ~ServerThread() {
        stop_ = true;
        thread_.join();
    }
    double CpuSeconds() { return ThreadCpuSeconds(thread_.native_handle()); }

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// What one client worker does with its slice of peers.
class ClientLoad {
public:
    virtual ~ClientLoad() = default;
    // Connects and prepares; false when it does not get ready in time.
    virtual bool Prepare() = 0;
    // Puts the first calls in flight.
    virtual void Begin() = 0;
    // One pass over the peers; deliveries are recorded while measuring is set.
    virtual void Pump() = 0;
    std::vector<double> latencies;
    std::atomic<bool> measuring{false};
};

struct Figures {
    double callsPerSecond, p50, p99;
};
std::map<int64_t, Figures> echoFigures;

double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

// Prepares every load on its own worker, measures for the window, and reports.
void Measure(benchmark::State& state, std::vector<std::unique_ptr<ClientLoad>>& loads, ServerThread& server,
             bool isEcho, bool compareWithEcho = false) {
    std::atomic<int> ready{0}, failed{0};
    std::atomic<bool> go{false}, done{false};
    std::vector<std::thread> workers;
    for (size_t i = 0; i < loads.size(); ++i) {
        workers.emplace_back([&, i] {
            if (!loads[i]->Prepare()) ++failed;
            ++ready;
            while (!go)
                loads[i]->Pump();
            loads[i]->Begin();
            loads[i]->measuring = true;
            while (!done)
                loads[i]->Pump();
            loads[i]->measuring = false;
        });
        HoldToCores(workers.back().native_handle(), kServerCores + static_cast<int>(i), 1);
    }
    while (ready < static_cast<int>(loads.size()))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    double seconds = 0, cpu = 0;
    for (auto _ : state) {
        double cpuStart = server.CpuSeconds();
        auto start = Clock::now();
        go = true;
        std::this_thread::sleep_for(kWindow);
        done = true;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        cpu = server.CpuSeconds() - cpuStart;
    }
    for (auto& w : workers)
        w.join();
    if (failed) {
        state.SkipWithError("the clients did not get ready");
        return;
    }
    std::vector<double> all;
    for (auto& load : loads)
        all.insert(all.end(), load->latencies.begin(), load->latencies.end());
    Figures f{static_cast<double>(all.size()) / seconds, Percentile(all, 0.5), Percentile(all, 0.99)};
    state.counters["calls_per_s"] = f.callsPerSecond;
    state.counters["p50_us"] = f.p50;
    state.counters["p99_us"] = f.p99;
    state.counters["server_cpu_pct"] = 100.0 * cpu / seconds;
    if (isEcho) {
        echoFigures[state.range(0)] = f;
    } else if (auto anchor = echoFigures.find(state.range(0));
               compareWithEcho && anchor != echoFigures.end()) {
        state.counters["rate_vs_echo"] = f.callsPerSecond / anchor->second.callsPerSecond;
        state.counters["p50_vs_echo"] = f.p50 / anchor->second.p50;
        state.counters["p99_vs_echo"] = f.p99 / anchor->second.p99;
    }
}

bool PumpUntil(ClientLoad& load, const std::function<bool()>& done) {
    auto deadline = Clock::now() + kSetupTimeout;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        load.Pump();
    }
    return true;
}

int WorkersFor(int units) {
    return std::min(units, kMaxClientThreads);
}

// --- the anchor: a bare ENet echo ---

void RunEcho(ENetHost* host, const std::atomic<bool>& stop) {
    while (!stop) {
        ENetEvent event;
        int got = enet_host_service(host, &event, 5);
        while (got > 0) {
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                ENetPacket* copy = enet_packet_create(event.packet->data, event.packet->dataLength,
                                                      ENET_PACKET_FLAG_RELIABLE);
                if (enet_peer_send(event.peer, 0, copy) != 0) enet_packet_destroy(copy);
                enet_packet_destroy(event.packet);
            }
            got = enet_host_check_events(host, &event);
        }
        enet_host_flush(host);
    }
}

class EchoLoad : public ClientLoad {
public:
    EchoLoad(uint16_t port, int clients) : swarm_(port, clients), sentAt_(clients) {}
    bool Prepare() override {
        return swarm_.ConnectAll(
            kConnectBatch, [](int) {}, [this](int peer, std::span<const uint8_t>) { Echoed(peer); });
    }
    void Begin() override {
        for (int peer = 0; peer < swarm_.Count(); ++peer)
            Send(peer);
    }
    void Pump() override {
        swarm_.Service([](int) {}, [this](int peer, std::span<const uint8_t>) { Echoed(peer); });
    }

private:
    void Echoed(int peer) {
        if (measuring) latencies.push_back(MicrosSince(sentAt_[peer]));
        Send(peer);
    }
    void Send(int peer) {
        sentAt_[peer] = Clock::now();
        swarm_.Send(peer, payload_);
    }
    PeerSwarm swarm_;
    std::vector<Clock::time_point> sentAt_;
    const std::vector<uint8_t> payload_ = ShotCall();
};

void BM_EnetEcho(benchmark::State& state) {
    EnsureEnetInitialised();
    const int clients = static_cast<int>(state.range(0));
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    ENetHost* host = enet_host_create(&address, 4000, 2, 0, 0);
    const uint16_t port = host->address.port;
    {
        ServerThread server([host](const std::atomic<bool>& stop) { RunEcho(host, stop); });
        std::vector<std::unique_ptr<ClientLoad>> loads;
        int workers = WorkersFor(clients);
        for (int w = 0; w < workers; ++w)
            loads.push_back(std::make_unique<EchoLoad>(port, clients / workers + (w < clients % workers)));
        Measure(state, loads, server, true);
    }
    enet_host_destroy(host);
}

// --- the room server's relay ---

class RelayLoad : public ClientLoad {
public:
    // pace 0: the next call goes out at once; else each room's first client calls once per pace.
    RelayLoad(uint16_t port, int rooms, int firstRoom, std::chrono::microseconds pace)
        : swarm_(port, 2 * rooms),
          rooms_(rooms),
          firstRoom_(firstRoom),
          pace_(pace),
          sentAt_(rooms),
          dueAt_(rooms),
          partnerIn_(rooms) {}

    bool Prepare() override {
        auto hello = [this](int peer) { SayHello(peer); };
        auto receive = [this](int peer, std::span<const uint8_t> bytes) { Receive(peer, bytes); };
        if (!swarm_.ConnectAll(kConnectBatch, hello, receive)) return false;
        if (!PumpUntil(*this, [this] { return welcomed_ == swarm_.Count(); })) return false;
        RoomOptions twoPlayers;
        twoPlayers.maxPlayers = 2;
        for (int r = 0; r < rooms_; ++r)
            swarm_.Send(2 * r, EncodeMessage(ClientMessage{CreateRoomMsg{Name(r), twoPlayers, {}}}));
        if (!PumpUntil(*this, [this] { return inRoom_ == rooms_; })) return false;
        for (int r = 0; r < rooms_; ++r)
            swarm_.Send(2 * r + 1, EncodeMessage(ClientMessage{JoinRoomMsg{Name(r)}}));
        if (!PumpUntil(*this, [this] {
                return inRoom_ == 2 * rooms_ &&
                       std::all_of(partnerIn_.begin(), partnerIn_.end(), [](bool b) { return b; });
            }))
            return false;
        return true;
    }

    void Begin() override {
        if (pace_.count() == 0) {
            for (int r = 0; r < rooms_; ++r)
                Send(2 * r);
            return;
        }
        // Spread the rooms over the pace, as independent games would be.
        auto now = Clock::now();
        for (int r = 0; r < rooms_; ++r)
            dueAt_[r] = now + pace_ * r / rooms_;
    }

    void Pump() override {
        SendDueCalls();
        swarm_.Service([this](int peer) { SayHello(peer); },
                       [this](int peer, std::span<const uint8_t> bytes) { Receive(peer, bytes); });
    }

private:
    void SayHello(int peer) {
        swarm_.Send(peer,
                    EncodeMessage(ClientMessage{HelloMsg{NetLimits::kProtocolVersion, "bench",
                                                         fmt::format("b{}-{}", firstRoom_, peer), "b"}}));
    }
    std::string Name(int room) const { return fmt::format("bench-{}", firstRoom_ + room); }
    void Send(int peer) {
        sentAt_[peer / 2] = Clock::now();
        swarm_.Send(peer, call_);
    }
    void Receive(int peer, std::span<const uint8_t> bytes) {
        auto message = DecodeServerMessage(bytes, nullptr);
        if (!message) return;
        if (std::holds_alternative<WelcomeMsg>(*message)) ++welcomed_;
        if (std::holds_alternative<JoinedRoomMsg>(*message)) ++inRoom_;
        if (std::holds_alternative<PlayerEnteredMsg>(*message)) partnerIn_[peer / 2] = true;
        if (std::holds_alternative<RpcReceivedMsg>(*message)) {
            if (measuring) latencies.push_back(MicrosSince(sentAt_[peer / 2]));
            if (pace_.count() == 0 || peer % 2 == 1)
                Send(peer);
            else
                dueAt_[peer / 2] = sentAt_[peer / 2] + pace_;
        }
    }

    void SendDueCalls() {
        if (pace_.count() == 0) return;
        auto now = Clock::now();
        for (int r = 0; r < rooms_; ++r)
            if (dueAt_[r] != Clock::time_point{} && dueAt_[r] <= now) {
                dueAt_[r] = {};
                Send(2 * r);
            }
    }

    PeerSwarm swarm_;
    int rooms_;
    int firstRoom_;
    std::chrono::microseconds pace_;
    std::vector<Clock::time_point> sentAt_;
    std::vector<Clock::time_point> dueAt_;
    std::vector<bool> partnerIn_;
    const std::vector<uint8_t> call_ = ShotCall();
    int welcomed_ = 0, inRoom_ = 0;
};

void RunRelay(benchmark::State& state, std::chrono::microseconds pace) {
    EnsureEnetInitialised();
    const int rooms = static_cast<int>(state.range(0));
    ServerOptions options;
    options.port = 0;
    options.maxClients = 4095;
    options.maxRooms = 2000;
    // One call in flight per room is far above the game's rate; lift the flood guard for the measurement.
    options.messagesPerSecond = 1e9;
    options.messageBurst = 1e9;
    ServerNode host(options);
    if (!host.Start()) {
        state.SkipWithError("the server did not start");
        return;
    }
    ServerThread server([](const std::atomic<bool>& stop) {
        while (!stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    std::vector<std::unique_ptr<ClientLoad>> loads;
    int workers = WorkersFor(rooms), first = 0;
    for (int w = 0; w < workers; ++w) {
        int share = rooms / workers + (w < rooms % workers);
        loads.push_back(std::make_unique<RelayLoad>(host.Port(), share, first, pace));
        first += share;
    }
    Measure(state, loads, server, false, pace.count() == 0);
    state.counters["rooms"] = rooms;
}

void BM_RoomRelay(benchmark::State& state) {
    RunRelay(state, std::chrono::microseconds(0));
}

// The game's own pace is a few calls a second per room; ten a second shows the latency when the
// server is not saturated.
void BM_RoomRelayTenPerSecond(benchmark::State& state) {
    RunRelay(state, std::chrono::milliseconds(100));
}

// Echo first: its figures are the anchor the relay is compared with.
BENCHMARK(BM_EnetEcho)->Arg(1)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RoomRelay)->Arg(1)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RoomRelayTenPerSecond)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

struct QuietLog {
    QuietLog() { spdlog::set_level(spdlog::level::warn); }
} quietLog;

}  // namespace
}  // namespace stel
