// The room server's relay under load on loopback, each case beside a bare ENet echo of the same load
// as its anchor: remote calls bounced between the two clients of each room, against an echo that sends
// the same message straight back. Every delivery is one latency sample, from send to receipt: two
// network legs, as an echo's round trip. A call sent in the window that has not arrived a few seconds
// after it counts as lost.
//
// Cores: the server's threads run on cores 0 and 1, one thread to a core; the clients run on cores 2
// to 12, one worker thread to a core, and the benchmark's own thread with them; in the flooded case the
// accounts store thread runs on core 13 and the flood's clients on core 14; other cores are left to the
// rest of the machine. The threads are named (server-N, client-N) for top and perf.
//
// Flat out (one call in flight per room, one server thread) shows the relay's ceiling; ten calls a
// second per client on two server threads and two cores is the load the server is sized for, and the
// same again with the accounts store flooded (40 connections sending 150 requests a second each, new
// accounts and score reports in turn, every one a write) shows what the store's flood costs the rooms'
// relay. The scale-out cases run the relay in real stelmark-server processes behind one Redis
// directory, one process and three (cores 0 to 5, Redis on 6, the clients on 7 to 14), each beside
// the echo of the same load on as many cores. What one loopback datagram costs the kernel is the floor
// under all; the last case starts a real stelmark-server process and reads what idle rooms cost it in
// memory.
#include <benchmark/benchmark.h>
#include <enet/enet.h>
#include <pthread.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <thread>
#include <utility>

#include <unistd.h>

#include "bench/net/PeerSwarm.h"
#include "server/ServerNode.h"
#include "server/SharedPortHost.h"
#include "services/net/EnetLibrary.h"
#include "services/net/MessageCodec.h"
#include "services/net/NetLimits.h"
#include "tests/integration/RedisProcess.h"
#include "tests/integration/ServerProcess.h"

namespace stel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kWindow = std::chrono::seconds(3);
// The flooded case: the flood off and on in turn, a second each, so that the two are measured side by
// side in one run, on the same machine in the same moment.
constexpr auto kFloodWindow = std::chrono::seconds(6);
constexpr auto kFloodPhase = std::chrono::seconds(1);
constexpr auto kSetupTimeout = std::chrono::seconds(90);
// After the window, how long the calls still in flight may take to arrive before they count as lost.
constexpr auto kDrainTimeout = std::chrono::seconds(3);
constexpr int kFirstServerCore = 0;
constexpr int kServerCores = 2;
constexpr int kFirstClientCore = 2;
constexpr int kClientCores = 11;
constexpr int kStoreCore = kFirstClientCore + kClientCores;
constexpr int kFloodCore = kStoreCore + 1;
constexpr int kFloodConnections = 40;
constexpr auto kFloodPace = std::chrono::microseconds(1'000'000 / 150);  // 150 reports a second each
// The scale-out cases: three server processes of two threads on cores 0 to 5, one to a core, the shared
// directory's Redis on core 6, the clients on cores 7 to 14.
constexpr int kProcessCores = 2;
constexpr int kDirectoryCore = 6;
constexpr int kScaleOutFirstClientCore = 7;
constexpr int kScaleOutClientCores = 8;
constexpr int kConnectBatch = 200;
// Rooms a scale-out client worker makes and fills at once: few enough that the open rooms of all the
// workers stay among those a quick match reads from the directory.
constexpr int kRoomsPerBatch = 40;
constexpr auto kQuickMatchRetry = std::chrono::milliseconds(100);
constexpr auto kSpinAfterDelivery = std::chrono::microseconds(200);
constexpr auto kTenPerSecond = std::chrono::milliseconds(100);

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

// The threads of a server under measurement: held to the server cores, one to a core, their CPU time
// summed.
class ServerThreads {
public:
    explicit ServerThreads(std::vector<pthread_t> threads, int cores = kServerCores)
        : threads_(std::move(threads)) {
        for (size_t i = 0; i < threads_.size(); ++i) {
            HoldToCores(threads_[i], kFirstServerCore + static_cast<int>(i) % cores, 1);
            pthread_setname_np(threads_[i], fmt::format("server-{}", i).c_str());
        }
    }
    double CpuSeconds() const {
        double sum = 0;
        for (pthread_t t : threads_)
            sum += ThreadCpuSeconds(t);
        return sum;
    }

private:
    std::vector<pthread_t> threads_;
};

// What one client worker does with its slice of peers.
class ClientLoad {
public:
    // units: how many calls may be in flight at once, one per peer or room.
    explicit ClientLoad(int units) : inFlight_(units) {}
    virtual ~ClientLoad() = default;
    // Connects and prepares; false when it does not get ready in time.
    virtual bool Prepare() = 0;
    // Puts the first calls in flight.
    virtual void Begin() = 0;
    // One pass over the peers; deliveries are recorded while measuring is set.
    virtual void Pump() = 0;
    // Sends nothing more and waits for the calls of the window still in flight; false if some never
    // arrive.
    bool Drain() {
        draining_ = true;
        auto deadline = Clock::now() + kDrainTimeout;
        while (delivered_ < sent_ && Clock::now() < deadline)
            Pump();
        return delivered_ == sent_;
    }
    int64_t Lost() const { return sent_ - delivered_; }
    std::vector<double> latencies;
    std::vector<double> floodedLatencies;  // those that arrived while the flood was on
    const std::atomic<bool>* flooding = nullptr;
    std::atomic<bool> measuring{false};
    // A core of its own for this load's worker, apart from the clients' cores; -1 for none.
    int ownCore = -1;

protected:
    void Record(double micros) { (flooding && *flooding ? floodedLatencies : latencies).push_back(micros); }
    // A call of this unit is about to leave; false once draining.
    bool MaySend(int unit) {
        if (draining_) return false;
        if (measuring) {
            inFlight_[unit] = true;
            ++sent_;
        }
        return true;
    }
    // The call of this unit arrived.
    void Delivered(int unit) {
        lastDelivery_ = Clock::now();
        if (!inFlight_[unit]) return;
        inFlight_[unit] = false;
        ++delivered_;
    }

    // How long the next pass may sleep for traffic. Right after a delivery more tends to follow (the
    // acknowledgement, the partner's answer): the pass polls instead, since on loopback a send to a
    // sleeping thread also bills the sender for waking it, which a real client's machine would do.
    int WaitMs() const { return Clock::now() - lastDelivery_ < kSpinAfterDelivery ? 0 : 1; }

private:
    std::vector<bool> inFlight_;
    Clock::time_point lastDelivery_;  // a call sent while measuring has not arrived yet
    int64_t sent_ = 0, delivered_ = 0;
    bool draining_ = false;
};

bool PumpUntil(ClientLoad& load, const std::function<bool()>& done) {
    auto deadline = Clock::now() + kSetupTimeout;
    while (!done()) {
        if (Clock::now() > deadline) return false;
        load.Pump();
    }
    return true;
}

// When each peer sends next: at once after each answer when pace is 0, else once per pace, the
// peers spread over it as independent games would be.
class Pacer {
public:
    Pacer(int peers, std::chrono::microseconds pace) : pace_(pace), dueAt_(peers) {}
    bool FlatOut() const { return pace_.count() == 0; }
    void Spread() {
        auto now = Clock::now();
        for (size_t p = 0; p < dueAt_.size(); ++p)
            dueAt_[p] = now + pace_ * static_cast<long>(p) / static_cast<long>(dueAt_.size());
    }
    void Schedule(int peer, Clock::time_point sentAt) { dueAt_[peer] = sentAt + pace_; }
    template <class Fn>
    void SendDue(Fn send) {
        if (FlatOut()) return;
        auto now = Clock::now();
        for (size_t p = 0; p < dueAt_.size(); ++p)
            if (dueAt_[p] != Clock::time_point{} && dueAt_[p] <= now) {
                dueAt_[p] = {};
                send(static_cast<int>(p));
            }
    }

private:
    std::chrono::microseconds pace_;
    std::vector<Clock::time_point> dueAt_;
};

struct Figures {
    double callsPerSecond, p50, p99, cpuMicrosPerCall;
};
// The echo's figures by case, the anchor each relay case is compared with.
std::map<std::pair<int64_t, int64_t>, Figures> echoFigures;

double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

int WorkersFor(int units) {
    return std::min(units, kClientCores);
}

enum class Anchor { Echo, Relay, Flooded };

Figures FiguresOf(std::vector<double>& latencies, double seconds, double cpu) {
    double calls = static_cast<double>(latencies.size());
    return {calls / seconds, Percentile(latencies, 0.5), Percentile(latencies, 0.99),
            calls > 0 ? 1e6 * cpu / calls : 0};
}

// Prepares every load on its own worker, measures for the window, and reports. Flooded: the flood is
// off and on in turn through the window, and the relay's calls of each phase are figured apart.
// The CPU seconds the server under measurement has used.
using CpuClock = std::function<double()>;

void Measure(benchmark::State& state, std::vector<std::unique_ptr<ClientLoad>>& loads,
             const CpuClock& serverCpu, Anchor anchor) {
    std::atomic<int> ready{0}, failed{0};
    std::atomic<bool> go{false}, done{false}, flooding{false};
    for (auto& load : loads)
        load->flooding = &flooding;
    std::vector<std::thread> workers;
    for (size_t i = 0; i < loads.size(); ++i) {
        workers.emplace_back([&, i] {
            bool prepared = loads[i]->Prepare();
            if (!prepared) ++failed;
            ++ready;
            // A load that did not get ready has peers that never connected: it only waits.
            while (!prepared && !done)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (!prepared) return;
            while (!go)
                loads[i]->Pump();
            loads[i]->Begin();
            loads[i]->measuring = true;
            while (!done)
                loads[i]->Pump();
            loads[i]->measuring = false;
            loads[i]->Drain();
        });
        const int core = loads[i]->ownCore >= 0 ? loads[i]->ownCore
                                                : kFirstClientCore + static_cast<int>(i) % kClientCores;
        HoldToCores(workers.back().native_handle(), core, 1);
        pthread_setname_np(workers.back().native_handle(), fmt::format("client-{}", i).c_str());
    }
    while (ready < static_cast<int>(loads.size()))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    double seconds = 0, cpu = 0;
    for (auto _ : state) {
        double cpuStart = serverCpu();
        auto start = Clock::now();
        go = true;
        if (anchor == Anchor::Flooded) {
            for (auto phase = kFloodPhase; phase <= kFloodWindow; phase += kFloodPhase) {
                std::this_thread::sleep_until(start + phase);
                flooding = !flooding;
            }
        } else {
            std::this_thread::sleep_for(kWindow);
        }
        done = true;
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
        cpu = serverCpu() - cpuStart;
    }
    for (auto& w : workers)
        w.join();
    if (failed) {
        state.SkipWithError("the clients did not get ready");
        return;
    }
    std::vector<double> all, flooded;
    int64_t lost = 0;
    for (auto& load : loads) {
        all.insert(all.end(), load->latencies.begin(), load->latencies.end());
        flooded.insert(flooded.end(), load->floodedLatencies.begin(), load->floodedLatencies.end());
        lost += load->Lost();
    }
    if (anchor == Anchor::Flooded) {
        // Each phase took half the window.
        Figures quiet = FiguresOf(all, seconds / 2, cpu / 2), busy = FiguresOf(flooded, seconds / 2, cpu / 2);
        state.counters["p50_us"] = busy.p50;
        state.counters["p99_us"] = busy.p99;
        state.counters["unflooded_p50_us"] = quiet.p50;
        state.counters["unflooded_p99_us"] = quiet.p99;
        state.counters["p50_vs_unflooded"] = busy.p50 / quiet.p50;
        state.counters["p99_vs_unflooded"] = busy.p99 / quiet.p99;
        state.counters["calls_per_s"] = static_cast<double>(all.size() + flooded.size()) / seconds;
        state.counters["server_cpu_pct"] = 100.0 * cpu / seconds;
        state.counters["calls_lost"] = static_cast<double>(lost);
        return;
    }
    Figures f = FiguresOf(all, seconds, cpu);
    state.counters["calls_per_s"] = f.callsPerSecond;
    state.counters["p50_us"] = f.p50;
    state.counters["p99_us"] = f.p99;
    state.counters["server_cpu_pct"] = 100.0 * cpu / seconds;
    state.counters["cpu_us_per_call"] = f.cpuMicrosPerCall;
    // Calls sent in the window that had not arrived a while after it.
    state.counters["calls_lost"] = static_cast<double>(lost);
    auto key = std::make_pair(state.range(0), state.range(1));
    if (anchor == Anchor::Echo) {
        echoFigures[key] = f;
        return;
    }
    if (auto echo = echoFigures.find(key); echo != echoFigures.end()) {
        state.counters["rate_vs_echo"] = f.callsPerSecond / echo->second.callsPerSecond;
        state.counters["p50_vs_echo"] = f.p50 / echo->second.p50;
        state.counters["p99_vs_echo"] = f.p99 / echo->second.p99;
        state.counters["cpu_per_call_vs_echo"] = f.cpuMicrosPerCall / echo->second.cpuMicrosPerCall;
    }
}

// --- the anchor: a bare ENet echo, laid out over threads and hosts as the room server is ---

class EchoServer {
public:
    EchoServer(size_t threads, size_t maxClients) {
        auto [hostsPerThread, peers] = SharedHostLayout::For(maxClients, threads);
        uint16_t port = PortForNewGroup("127.0.0.1", 0);
        hosts_.resize(threads);
        for (auto& mine : hosts_)
            for (size_t h = 0; h < hostsPerThread; ++h) {
                mine.push_back(CreateSharedPortHost("127.0.0.1", port, peers));
                port = mine.back()->address.port;
            }
        port_ = port;
        for (auto& mine : hosts_)
            threads_.emplace_back([this, &mine] { Run(mine); });
    }
    ~EchoServer() {
        stop_ = true;
        for (auto& t : threads_)
            t.join();
        for (auto& mine : hosts_)
            for (ENetHost* host : mine)
                enet_host_destroy(host);
    }
    uint16_t Port() const { return port_; }
    std::vector<pthread_t> NativeThreads() {
        std::vector<pthread_t> handles;
        for (auto& t : threads_)
            handles.push_back(t.native_handle());
        return handles;
    }

private:
    // The room server's loop, with an echo where the relay would be.
    void Run(const std::vector<ENetHost*>& hosts) {
        EnetHostPump pump;
        for (ENetHost* host : hosts)
            pump.Add(host);
        EnetHostPump::EventHandler echo = [&pump](ENetEvent& event) {
            if (event.type != ENET_EVENT_TYPE_RECEIVE) return;
            ENetPacket* copy =
                enet_packet_create(event.packet->data, event.packet->dataLength, ENET_PACKET_FLAG_RELIABLE);
            if (enet_peer_send(event.peer, 0, copy) != 0) enet_packet_destroy(copy);
            pump.Queued(event.peer->host);
            enet_packet_destroy(event.packet);
        };
        while (!stop_) {
            pump.Wait(5);
            pump.Service(echo);
        }
    }

    std::vector<std::vector<ENetHost*>> hosts_;
    std::vector<std::thread> threads_;
    std::atomic<bool> stop_{false};
    uint16_t port_ = 0;
};

class EchoLoad : public ClientLoad {
public:
    EchoLoad(uint16_t port, int clients, std::chrono::microseconds pace)
        : ClientLoad(clients), swarm_(port, clients), sentAt_(clients), pacer_(clients, pace) {}
    bool Prepare() override {
        return swarm_.ConnectAll(
            kConnectBatch, [](int) {}, [this](int peer, std::span<const uint8_t>) { Echoed(peer); });
    }
    void Begin() override {
        if (!pacer_.FlatOut()) return pacer_.Spread();
        for (int peer = 0; peer < swarm_.Count(); ++peer)
            Send(peer);
    }
    void Pump() override {
        pacer_.SendDue([this](int peer) { Send(peer); });
        swarm_.Service([](int) {}, [this](int peer, std::span<const uint8_t>) { Echoed(peer); }, WaitMs());
    }

private:
    void Echoed(int peer) {
        Delivered(peer);
        if (measuring) Record(MicrosSince(sentAt_[peer]));
        if (pacer_.FlatOut())
            Send(peer);
        else
            pacer_.Schedule(peer, sentAt_[peer]);
    }
    void Send(int peer) {
        if (!MaySend(peer)) return;
        sentAt_[peer] = Clock::now();
        swarm_.Send(peer, payload_);
    }
    PeerSwarm swarm_;
    std::vector<Clock::time_point> sentAt_;
    Pacer pacer_;
    const std::vector<uint8_t> payload_ = ShotCall();
};

// range(0): rooms, whose two clients each make one echo client; range(1): server threads (1: flat out,
// else ten calls a second; beyond two, one to a core on the scale-out cases' cores).
void BM_EnetEcho(benchmark::State& state) {
    EnsureEnetInitialised();
    const int clients = 2 * static_cast<int>(state.range(0));
    const size_t threads = static_cast<size_t>(state.range(1));
    auto pace = threads == 1 ? std::chrono::microseconds(0) : std::chrono::microseconds(kTenPerSecond);
    EchoServer echo(threads, std::max(4000, clients + 100));
    // More threads than two stand beside the scale-out cases, on their cores.
    const bool scaleOut = threads > kServerCores;
    ServerThreads server(echo.NativeThreads(), std::max<int>(kServerCores, static_cast<int>(threads)));
    std::vector<std::unique_ptr<ClientLoad>> loads;
    int workers = scaleOut ? std::min(clients, kScaleOutClientCores) : WorkersFor(clients);
    for (int w = 0; w < workers; ++w) {
        loads.push_back(
            std::make_unique<EchoLoad>(echo.Port(), clients / workers + (w < clients % workers), pace));
        if (scaleOut) loads.back()->ownCore = kScaleOutFirstClientCore + w;
    }
    Measure(
        state, loads, [&] { return server.CpuSeconds(); }, Anchor::Echo);
}

// --- the room server's relay ---

class RelayLoad : public ClientLoad {
public:
    // Each room's first client calls; its partner answers at once. With several server processes
    // (ports), each room's first client connects to one and its partner to the next.
    RelayLoad(const std::vector<uint16_t>& ports, int rooms, int firstRoom, std::chrono::microseconds pace)
        : ClientLoad(rooms),
          swarm_(ports.front(), 2 * rooms),
          rooms_(rooms),
          firstRoom_(firstRoom),
          spread_(ports.size() > 1),
          sentAt_(rooms),
          pacer_(rooms, pace),
          partnerIn_(rooms),
          joining_(2 * rooms) {
        for (int r = 0; r < rooms; ++r) {
            swarm_.Assign(2 * r, ports[static_cast<size_t>(firstRoom + r) % ports.size()]);
            swarm_.Assign(2 * r + 1, ports[static_cast<size_t>(firstRoom + r + 1) % ports.size()]);
        }
    }

    bool Prepare() override {
        if (!swarm_.ConnectAll(kConnectBatch, Hello(), Receiver())) return false;
        if (!PumpUntil(*this, [this] { return welcomed_ == swarm_.Count(); })) return false;
        return spread_ ? FillAcrossProcesses() : FillAtOnce();
    }

    void Begin() override {
        if (!pacer_.FlatOut()) return pacer_.Spread();
        for (int r = 0; r < rooms_; ++r)
            Send(2 * r);
    }

    void Pump() override {
        pacer_.SendDue([this](int room) { Send(2 * room); });
        swarm_.Service(Hello(), Receiver(), WaitMs());
    }

private:
    // Every room made, then every partner joins by name.
    bool FillAtOnce() {
        RoomOptions twoPlayers;
        twoPlayers.maxPlayers = 2;
        for (int r = 0; r < rooms_; ++r)
            swarm_.Send(2 * r, EncodeMessage(ClientMessage{CreateRoomMsg{Name(r), twoPlayers, {}}}));
        if (!PumpUntil(*this, [this] { return inRoom_ == rooms_; })) return false;
        for (int r = 0; r < rooms_; ++r)
            swarm_.Send(2 * r + 1, EncodeMessage(ClientMessage{JoinRoomMsg{Name(r)}}));
        return PumpUntil(*this, [this] {
            return inRoom_ == 2 * rooms_ &&
                   std::all_of(partnerIn_.begin(), partnerIn_.end(), [](bool b) { return b; });
        });
    }

    // A batch of rooms at a time, as players come: each made on one process, then its partner from the
    // next process joins by name or, every other room, by quick match on the room's own "gameType";
    // either way redirected to the room's process through the shared directory. A quick match that
    // came before the directory had the room is made again, as a player would.
    bool FillAcrossProcesses() {
        for (int first = 0; first < rooms_; first += kRoomsPerBatch) {
            const int last = std::min(rooms_, first + kRoomsPerBatch);
            for (int r = first; r < last; ++r)
                swarm_.Send(2 * r, EncodeMessage(ClientMessage{CreateRoomMsg{Name(r), SpreadRoom(r), {}}}));
            if (!PumpUntil(*this, [&] { return inRoom_ == first + last; })) return false;
            for (int r = first; r < last; ++r)
                Join(r);
            const auto deadline = Clock::now() + kSetupTimeout;
            while (inRoom_ != 2 * last || !std::all_of(partnerIn_.begin() + first, partnerIn_.begin() + last,
                                                       [](bool b) { return b; })) {
                if (Clock::now() > deadline) return false;
                Pump();
                if (unmatched_.empty() || Clock::now() < retryAt_) continue;
                for (int r : std::exchange(unmatched_, {}))
                    Join(r);
            }
        }
        return true;
    }
    RoomOptions SpreadRoom(int room) const {
        RoomOptions twoPlayers;
        twoPlayers.maxPlayers = 2;
        if (room % 2 == 1) twoPlayers.customProperties = QuickMatchType(room);
        return twoPlayers;
    }
    PropertyTable QuickMatchType(int room) const { return {{"gameType", NetValue{firstRoom_ + room}}}; }
    void Join(int room) {
        const ClientMessage join = room % 2 == 1 ? ClientMessage{JoinRandomRoomMsg{QuickMatchType(room), 2}}
                                                 : ClientMessage{JoinRoomMsg{Name(room)}};
        swarm_.Send(2 * room + 1, EncodeMessage(join));
    }

    PeerSwarm::ConnectHandler Hello() {
        return [this](int peer) {
            swarm_.Send(peer,
                        EncodeMessage(ClientMessage{HelloMsg{NetLimits::kProtocolVersion, "bench",
                                                             fmt::format("b{}-{}", firstRoom_, peer), "b"}}));
        };
    }
    PeerSwarm::PacketHandler Receiver() {
        return [this](int peer, std::span<const uint8_t> bytes) { Receive(peer, bytes); };
    }
    std::string Name(int room) const { return fmt::format("bench-{}", firstRoom_ + room); }
    void Send(int peer) {
        if (!MaySend(peer / 2)) return;
        sentAt_[peer / 2] = Clock::now();
        swarm_.Send(peer, call_);
    }
    void Receive(int peer, std::span<const uint8_t> bytes) {
        auto message = DecodeServerMessage(bytes, nullptr);
        if (!message) return;
        if (std::holds_alternative<WelcomeMsg>(*message)) {
            // A redirected client comes back and joins the room it was sent to.
            if (!joining_[peer].empty())
                swarm_.Send(peer, EncodeMessage(ClientMessage{JoinRoomMsg{joining_[peer]}}));
            else
                ++welcomed_;
        }
        if (auto* failed = std::get_if<OperationFailedMsg>(&*message);
            failed && failed->code == NetErrorCode::NoMatchFound) {
            unmatched_.push_back(peer / 2);
            retryAt_ = Clock::now() + kQuickMatchRetry;
        }
        if (auto* redirect = std::get_if<RedirectMsg>(&*message)) {
            joining_[peer] = redirect->roomName;
            swarm_.Reconnect(peer, redirect->port);
        }
        if (std::holds_alternative<JoinedRoomMsg>(*message)) ++inRoom_;
        if (std::holds_alternative<PlayerEnteredMsg>(*message)) partnerIn_[peer / 2] = true;
        if (std::holds_alternative<RpcReceivedMsg>(*message)) {
            Delivered(peer / 2);
            if (measuring) Record(MicrosSince(sentAt_[peer / 2]));
            if (pacer_.FlatOut() || peer % 2 == 1)
                Send(peer);
            else
                pacer_.Schedule(peer / 2, sentAt_[peer / 2]);
        }
    }

    PeerSwarm swarm_;
    int rooms_;
    int firstRoom_;
    bool spread_;
    std::vector<Clock::time_point> sentAt_;
    Pacer pacer_;
    std::vector<bool> partnerIn_;
    std::vector<std::string> joining_;
    std::vector<int> unmatched_;  // rooms whose quick match is to be made again
    Clock::time_point retryAt_;
    const std::vector<uint8_t> call_ = ShotCall();
    int welcomed_ = 0, inRoom_ = 0;
};

// Signed-in connections each making a new account and reporting a score in turn, as fast as they are
// told: every account a write, every report one the store refuses for want of its replay; the answers
// are counted, not timed.
class ReportFlood : public ClientLoad {
public:
    ReportFlood(uint16_t port, int connections, std::chrono::microseconds pace)
        : ClientLoad(0), swarm_(port, connections), pacer_(connections, pace), signUpNext_(connections) {
        ownCore = kFloodCore;
    }

    bool Prepare() override {
        auto hello = [this](int peer) {
            swarm_.Send(peer, EncodeMessage(ClientMessage{HelloMsg{NetLimits::kProtocolVersion, "bench", "", "f"}}));
            swarm_.Send(peer, signUp_);
        };
        if (!swarm_.ConnectAll(kConnectBatch, hello, Receiver())) return false;
        return PumpUntil(*this, [this] { return signedIn_ == swarm_.Count(); });
    }
    void Begin() override { pacer_.Spread(); }
    void Pump() override {
        pacer_.SendDue([this](int peer) {
            pacer_.Schedule(peer, Clock::now());
            if (!*flooding) return;
            swarm_.Send(peer, signUpNext_[peer] ? signUp_ : report_);
            signUpNext_[peer] = !signUpNext_[peer];
        });
        swarm_.Service([](int) {}, Receiver(), WaitMs());
    }
    int64_t answered = 0;

private:
    PeerSwarm::PacketHandler Receiver() {
        return [this](int, std::span<const uint8_t> bytes) {
            auto message = DecodeServerMessage(bytes, nullptr);
            if (!message) return;
            if (!measuring && std::holds_alternative<SignedInMsg>(*message)) ++signedIn_;
            if (measuring && (std::holds_alternative<SignedInMsg>(*message) ||
                              std::holds_alternative<OperationFailedMsg>(*message)))
                ++answered;
        };
    }

    PeerSwarm swarm_;
    Pacer pacer_;
    std::vector<bool> signUpNext_;
    int signedIn_ = 0;
    const std::vector<uint8_t> report_ =
        EncodeMessage(ClientMessage{ReportScoreMsg{"stelmark_total_score", 100, {}}});
    const std::vector<uint8_t> signUp_ = EncodeMessage(ClientMessage{SignInMsg{"", "", "Flood", "ie"}});
};

// range(0): rooms of two clients; range(1): server threads (1: flat out, else ten calls a second).
void RunRelay(benchmark::State& state, bool flooded) {
    EnsureEnetInitialised();
    const int rooms = static_cast<int>(state.range(0));
    const size_t threads = static_cast<size_t>(state.range(1));
    ServerOptions options;
    options.port = 0;
    options.threads = threads;
    options.maxClients = std::max(4000, 2 * rooms + 100);
    options.maxRooms = std::max(2000, rooms);
    // Every client comes from 127.0.0.1, and the flood is there to be served.
    options.maxConnectionsPerAddress = options.maxRoomsPerAddress = 0;
    options.newAccountsPerMinute = options.chatPerMinute = options.reportsPerMinute = 0;
    const std::filesystem::path db =
        std::filesystem::temp_directory_path() / ("stelmark-bench-accounts-" + std::to_string(getpid()) + ".db");
    if (flooded) options.database = db.string();
    auto pace = std::chrono::microseconds(kTenPerSecond);
    if (threads == 1) {
        // One call in flight per room is far above the game's rate; lift the flood guard for it.
        options.messagesPerSecond = options.messageBurst = 1e9;
        pace = std::chrono::microseconds(0);
    }
    {
        ServerNode node(options);
        if (!node.Start()) {
            state.SkipWithError("the server did not start");
            return;
        }
        ServerThreads server(node.NativeThreads());
        if (auto store = node.StoreNativeThread()) HoldToCores(*store, kStoreCore, 1);
        std::vector<std::unique_ptr<ClientLoad>> loads;
        int workers = WorkersFor(rooms), first = 0;
        for (int w = 0; w < workers; ++w) {
            int share = rooms / workers + (w < rooms % workers);
            loads.push_back(std::make_unique<RelayLoad>(std::vector{node.Port()}, share, first, pace));
            first += share;
        }
        ReportFlood* flood = nullptr;
        if (flooded) {
            loads.push_back(std::make_unique<ReportFlood>(node.Port(), kFloodConnections, kFloodPace));
            flood = static_cast<ReportFlood*>(loads.back().get());
        }
        Measure(
            state, loads, [&] { return server.CpuSeconds(); }, flooded ? Anchor::Flooded : Anchor::Relay);
        state.counters["rooms"] = rooms;
        if (flood)
            state.counters["store_writes_per_s"] =  // over the flood's half of the window
                static_cast<double>(flood->answered) / (std::chrono::duration<double>(kFloodWindow).count() / 2);
    }
    std::filesystem::remove(db);
}

void BM_RoomRelay(benchmark::State& state) {
    RunRelay(state, false);
}

// The relay beside a flood of the accounts store, on and off in turn: its latency in either.
void BM_RoomRelayStoreFlooded(benchmark::State& state) {
    RunRelay(state, true);
}

// --- several server processes behind one shared room directory ---

// The CPU time of a whole process, every thread of it.
double ProcessCpuSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t name = text.rfind(')');
    if (name == std::string::npos) return 0;
    // After the name: state, then ten fields, then user and system time in clock ticks.
    std::istringstream fields(text.substr(name + 2));
    std::string field;
    double ticks = 0;
    for (int i = 0; i <= 12 && fields >> field; ++i)
        if (i >= 11) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Starts a process held to cores first to first + count - 1, as a fork inherits the cores of the thread
// that forks; the benchmark's thread then goes back to the client cores.
template <class Made>
std::unique_ptr<Made> StartHeldTo(int first, int count, const std::function<std::unique_ptr<Made>()>& start) {
    HoldToCores(pthread_self(), first, count);
    std::unique_ptr<Made> made = start();
    HoldToCores(pthread_self(), kFirstClientCore, kClientCores);
    return made;
}

// range(0): rooms of two clients, ten calls a second; range(1): server threads in all, two to a
// stelmark-server process, all behind one Redis. Each room is made on one process and joined from the
// next, by name or by quick match, through the directory.
void BM_RoomRelayAcrossProcesses(benchmark::State& state) {
    EnsureEnetInitialised();
    const int rooms = static_cast<int>(state.range(0));
    const int processes = static_cast<int>(state.range(1)) / kProcessCores;
    auto redis =
        StartHeldTo<RedisProcess>(kDirectoryCore, 1, [] { return std::make_unique<RedisProcess>(); });
    if (!redis->Running()) {
        state.SkipWithError("redis-server did not start");
        return;
    }
    std::vector<std::unique_ptr<ServerProcess>> servers;
    std::vector<uint16_t> ports;
    for (int p = 0; p < processes; ++p) {
        const std::vector<std::string> args{
            "--threads",     std::to_string(kProcessCores),   "--directory", redis->Address(),
            "--max-clients", std::to_string(2 * rooms + 100), "--max-rooms", std::to_string(rooms)};
        servers.push_back(StartHeldTo<ServerProcess>(p * kProcessCores, kProcessCores,
                                                     [&] { return std::make_unique<ServerProcess>(args); }));
        if (!servers.back()->Started()) {
            state.SkipWithError("stelmark-server did not start");
            return;
        }
        ports.push_back(servers.back()->Port());
    }
    std::vector<std::unique_ptr<ClientLoad>> loads;
    const int workers = std::min(rooms, kScaleOutClientCores);
    for (int w = 0, first = 0; w < workers; ++w) {
        const int share = rooms / workers + (w < rooms % workers);
        loads.push_back(
            std::make_unique<RelayLoad>(ports, share, first, std::chrono::microseconds(kTenPerSecond)));
        loads.back()->ownCore = kScaleOutFirstClientCore + w;
        first += share;
    }
    const CpuClock serversCpu = [&] {
        double sum = 0;
        for (const auto& server : servers)
            sum += ProcessCpuSeconds(server->Pid());
        return sum;
    };
    Measure(state, loads, serversCpu, Anchor::Relay);
    state.counters["rooms"] = rooms;
    state.counters["processes"] = processes;
}

// What the relay does to each call beyond the echo: read it, and write the copy its room receives.
void BM_RelayCodec(benchmark::State& state) {
    const std::vector<uint8_t> call = ShotCall();
    for (auto _ : state) {
        auto message = DecodeClientMessage(call, nullptr);
        const auto& rpc = std::get<RpcMsg>(*message);
        auto copy = EncodeMessage(ServerMessage{RpcReceivedMsg{1, 12.5, rpc.viewId, rpc.method, rpc.args}});
        benchmark::DoNotOptimize(copy.data());
    }
}

// --- the floor under both: what one datagram costs on loopback ---

// A call costs the server two datagrams in (the call, the acknowledgement of what it sent on) and two
// out (its acknowledgement, the echo or relayed copy), each one system call through ENet's socket
// layer; a loopback send also delivers to the receiving socket. No server on these cores gets below
// this per call.
void BM_LoopbackDatagram(benchmark::State& state) {
    EnsureEnetInitialised();
    HoldToCores(pthread_self(), kFirstServerCore, 1);
    ENetAddress to{};
    enet_address_set_host(&to, "127.0.0.1");
    ENetSocket sender = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    ENetSocket receiver = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    enet_socket_bind(receiver, &to);
    enet_socket_get_address(receiver, &to);
    enet_socket_set_option(receiver, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(receiver, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
    std::vector<uint8_t> call = ShotCall(), into(NetLimits::kMaxClientMessageBytes);
    constexpr int kBatch = 256;
    double sendSeconds = 0, receiveSeconds = 0, emptySeconds = 0;
    for (auto _ : state) {
        ENetBuffer out{call.data(), call.size()}, in{into.data(), into.size()};
        ENetAddress from{};
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            enet_socket_send(sender, &to, &out, 1);
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            enet_socket_receive(receiver, &from, &in, 1);
        auto t2 = Clock::now();
        enet_socket_receive(receiver, &from, &in, 1);  // nothing left: what ENet's last read costs
        auto t3 = Clock::now();
        sendSeconds += std::chrono::duration<double>(t1 - t0).count();
        receiveSeconds += std::chrono::duration<double>(t2 - t1).count();
        emptySeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    double datagrams = static_cast<double>(state.iterations()) * kBatch;
    state.counters["send_us"] = 1e6 * sendSeconds / datagrams;
    state.counters["receive_us"] = 1e6 * receiveSeconds / datagrams;
    state.counters["empty_receive_us"] = 1e6 * emptySeconds / static_cast<double>(state.iterations());
    enet_socket_destroy(sender);
    enet_socket_destroy(receiver);
    HoldToCores(pthread_self(), kFirstClientCore, kClientCores);
}

// --- what idle rooms cost a real server process ---

size_t ResidentBytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    size_t kb = 0;
    while (status >> key)
        if (key == "VmRSS:" && status >> kb) break;
    return kb * 1024;
}

void BM_IdleRoomMemory(benchmark::State& state) {
    EnsureEnetInitialised();
    const int rooms = static_cast<int>(state.range(0));
    ServerProcess server({"--threads", "2", "--max-clients", std::to_string(2 * rooms + 100), "--max-rooms",
                          std::to_string(rooms)});
    if (!server.Started()) {
        state.SkipWithError("stelmark-server did not start");
        return;
    }
    size_t before = ResidentBytes(server.Pid()), after = 0;
    for (auto _ : state) {
        // The relay's setup without its calls: rooms of two, then silence.
        RelayLoad idle({server.Port()}, rooms, 0, std::chrono::microseconds(kTenPerSecond));
        if (!idle.Prepare()) {
            state.SkipWithError("the rooms did not fill");
            return;
        }
        auto settle = Clock::now() + std::chrono::milliseconds(500);
        while (Clock::now() < settle)
            idle.Pump();
        after = ResidentBytes(server.Pid());
    }
    state.counters["bytes_per_idle_room"] = static_cast<double>(after - before) / rooms;
    state.counters["rooms"] = rooms;
}

// Each echo case first: its figures are the anchor of the relay case of the same arguments.
BENCHMARK(BM_EnetEcho)
    ->Args({1, 1})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_RoomRelay)
    ->Args({1, 1})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_EnetEcho)
    ->Args({1000, 2})
    ->Args({5000, 2})
    ->Args({10000, 2})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_RoomRelay)
    ->Args({1000, 2})
    ->Args({5000, 2})
    ->Args({10000, 2})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
// One process and three behind one directory, each beside the echo of the same load on as many cores.
BENCHMARK(BM_EnetEcho)->Args({3000, 6})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RoomRelayAcrossProcesses)
    ->Args({1000, 2})
    ->Args({3000, 6})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(BM_RoomRelayStoreFlooded)->Args({1000, 2})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_RelayCodec);
BENCHMARK(BM_LoopbackDatagram)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleRoomMemory)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

struct QuietLog {
    QuietLog() { spdlog::set_level(spdlog::level::warn); }
} quietLog;

// The benchmark's own thread, and every thread and process it starts, begin on the client cores.
struct ClientCoresFirst {
    ClientCoresFirst() { HoldToCores(pthread_self(), kFirstClientCore, kClientCores); }
} clientCoresFirst;

}  // namespace
}  // namespace stel
