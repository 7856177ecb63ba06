#include "server/EnetServerHost.h"

#include <enet/enet.h>
#include <spdlog/spdlog.h>

#include "server/SharedPortHost.h"
#include "services/net/NetChannel.h"
#include "services/net/NetLimits.h"
#include "services/net/NetMessages.h"

namespace stel {
namespace {

constexpr int kWaitTimeoutMs = 5;
constexpr double kTickInterval = 0.5;
// A game client has one connection per socket; a few more from one address and port are a client
// reconnecting, many are one socket filling the host.
constexpr size_t kMaxPeersPerSource = 4;

// The id is stored in the peer's data pointer itself, so a peer with null data yields session 0.
SessionId SessionOf(ENetPeer* peer) {
    return static_cast<SessionId>(reinterpret_cast<uintptr_t>(peer->data));
}

// The peers of the host, connected or on their way, from the same address and port as peer.
size_t PeersFromSourceOf(const ENetPeer* peer) {
    const ENetHost* host = peer->host;
    size_t count = 0;
    for (size_t i = 0; i < host->peerCount; ++i) {
        const ENetPeer& other = host->peers[i];
        count += other.state != ENET_PEER_STATE_DISCONNECTED && other.address.host == peer->address.host &&
                 other.address.port == peer->address.port;
    }
    return count;
}

}  // namespace

EnetServerHost::EnetServerHost(const ServerOptions& options, RoomDirectory& directory, AddressLimits& addresses,
                               const std::vector<EnetServerHost*>& siblings, std::atomic<size_t>& clients)
    : options_(options), directory_(directory), addresses_(addresses), siblings_(siblings), clients_(clients) {}

EnetServerHost::~EnetServerHost() {
    for (ENetHost* host : hosts_)
        enet_host_destroy(host);
}

double EnetServerHost::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

bool EnetServerHost::Start(int index, uint16_t port) {
    index_ = index;
    // The first thread makes the shared port's group; the others join it.
    port_ = port;
    if (!OpenGroup(port_, index == 0, "the shared port")) return false;
    redirectPort_ = options_.threadPortBase == 0 ? 0 : static_cast<uint16_t>(options_.threadPortBase + index);
    if (!OpenGroup(redirectPort_, true, "its own port")) return false;
    pump_.WakeOn(mailbox_.WakeDescriptor());
    int thread = directory_.AddThread(RedirectPort(), [this](const RoomInfo& info) {
        Post([this, info] { server_->OnListingChanged(info); });
    });
    server_ = std::make_unique<RoomServer>(options_, *this, directory_, thread);
    server_->SetAddressLimits(&addresses_);
    return true;
}

bool EnetServerHost::OpenGroup(uint16_t& port, bool newGroup, const char* what) {
    uint16_t asked = port;
    if (newGroup) port = PortForNewGroup(options_.bind, port);
    auto [hostCount, peers] = SharedHostLayout::For(options_.maxClients, options_.threads);
    for (size_t h = 0; h < hostCount; ++h) {
        ENetHost* host = port == 0 ? nullptr : CreateSharedPortHost(options_.bind, port, peers);
        if (!host) {
            spdlog::error("cannot listen on {}:{} ({} of thread {}): the port is in use", options_.bind,
                          asked, what, index_);
            // Hosts opened before the failure stay in hosts_, and the destructor closes them.
            return false;
        }
        // Refuse oversized packets before ENet reassembles them.
        host->maximumPacketSize = NetLimits::kMaxClientMessageBytes;
        // Limits what a peer can have buffered awaiting delivery to 64 messages of the largest
        // size.
        host->maximumWaitingData = 64 * NetLimits::kMaxClientMessageBytes;
        hosts_.push_back(host);
        pump_.Add(host);
    }
    return true;
}

uint16_t EnetServerHost::Port() const {
    return port_;
}

uint16_t EnetServerHost::RedirectPort() const {
    return redirectPort_;
}

void EnetServerHost::Run(const std::atomic<bool>& stop) {
    double nextTick = 0;
    while (!stop.load()) {
        // The short wait bounds how long a stop request or a due tick goes unnoticed on a quiet
        // thread.
        bool posted = pump_.Wait(kWaitTimeoutMs);
        // Taken after the wait, so idle time does not count as busy.
        auto start = std::chrono::steady_clock::now();
        if (posted) mailbox_.RunPosted();
        pump_.Service(onEvent_);
        double now = Now();
        if (now >= nextTick) {
            server_->Tick(now);
            // Counted from now, so a late tick shifts the next one instead of causing a burst: a
            // tick due at 1.0 but run at 1.3 is followed at 1.8.
            nextTick = now + kTickInterval;
        }
        auto busy = std::chrono::steady_clock::now() - start;
        ServerCounters::Add(server_->Counters().busyMicros,
                            std::chrono::duration_cast<std::chrono::microseconds>(busy).count());
    }
    Shutdown();
}

void EnetServerHost::OnEvent(ENetEvent& event) {
    switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: {
            if (!Admit(event.peer)) break;
            SessionId id = nextSerial_++ << 8 | static_cast<SessionId>(index_);
            event.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
            // Lost clients are noticed within seconds, not ENet's default half minute.
            enet_peer_timeout(event.peer, 0, 3000, 10000);
            peers_[id] = event.peer;
            server_->OnConnect(id, Now(), event.peer->address.host);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT: {
            SessionId id = SessionOf(event.peer);
            if (peers_.erase(id)) {
                clients_.fetch_sub(1);
                addresses_.RemoveConnection(event.peer->address.host);
                server_->OnDisconnect(id);
            }
            event.peer->data = nullptr;
            break;
        }
        case ENET_EVENT_TYPE_RECEIVE:
            server_->OnPacket(SessionOf(event.peer), std::span(event.packet->data, event.packet->dataLength),
                              Now());
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
    }
}

bool EnetServerHost::Admit(ENetPeer* peer) {
    // Refused at once, freeing the slot for others; the code rides on ENet's goodbye.
    auto refuse = [peer](NetErrorCode code) {
        enet_peer_disconnect_now(peer, static_cast<enet_uint32>(code));
        return false;
    };
    if (clients_.fetch_add(1) >= options_.maxClients) {
        clients_.fetch_sub(1);
        return refuse(NetErrorCode{});
    }
    if (PeersFromSourceOf(peer) > kMaxPeersPerSource || !addresses_.AddConnection(peer->address.host)) {
        clients_.fetch_sub(1);
        return refuse(NetErrorCode::TooManyConnections);
    }
    return true;
}

void EnetServerHost::Send(SessionId session, std::span<const uint8_t> bytes, NetChannel channel) {
    // The post owns a copy of the bytes because the caller's span may be gone by the time it runs.
    // On the owner's thread the same call then takes the local path below.
    if (int owner = ThreadOf(session); owner != index_) {
        if (owner < static_cast<int>(siblings_.size()))
            siblings_[owner]->Post([target = siblings_[owner], session,
                                    copy = std::vector(bytes.begin(), bytes.end()),
                                    channel] { target->Send(session, copy, channel); });
        return;
    }
    auto it = peers_.find(session);
    if (it == peers_.end()) return;
    enet_uint32 flags = channel == NetChannel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    // ENet takes over the packet only when the send succeeds; a refused one must be destroyed
    // here.
    if (packet && enet_peer_send(it->second, static_cast<enet_uint8>(channel), packet) != 0)
        enet_packet_destroy(packet);
    pump_.Queued(it->second->host);
}

void EnetServerHost::Drop(SessionId session) {
    if (int owner = ThreadOf(session); owner != index_) {
        if (owner < static_cast<int>(siblings_.size()))
            siblings_[owner]->Post([target = siblings_[owner], session] { target->Drop(session); });
        return;
    }
    auto it = peers_.find(session);
    if (it == peers_.end()) return;
    // Packets already queued go out before the disconnect. The peer stays in peers_ until its
    // disconnect event arrives.
    enet_peer_disconnect_later(it->second, 0);
    pump_.Queued(it->second->host);
}

void EnetServerHost::Shutdown() {
    if (!peers_.empty()) spdlog::info("thread {}: closing {} connections", index_, peers_.size());
    for (auto& [id, peer] : peers_) {
        enet_peer_disconnect(peer, 0);
        pump_.Queued(peer->host);
    }
    // Give the goodbyes a moment to go out and be acknowledged.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (!peers_.empty() && std::chrono::steady_clock::now() < deadline) {
        pump_.Wait(10);
        pump_.Service(onEvent_);
    }
    for (auto& [id, peer] : peers_) {
        clients_.fetch_sub(1);
        addresses_.RemoveConnection(peer->address.host);
        server_->OnDisconnect(id);
        enet_peer_reset(peer);
    }
    peers_.clear();
}

}  // namespace stel
