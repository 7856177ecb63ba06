#include "server/EnetServerHost.h"

#include <enet/enet.h>
#include <spdlog/spdlog.h>

#include "services/net/EnetLibrary.h"
#include "services/net/NetChannel.h"
#include "services/net/NetLimits.h"

namespace stel {
namespace {

constexpr uint32_t kServiceTimeoutMs = 5;
constexpr double kTickInterval = 0.5;

SessionId SessionOf(ENetPeer* peer) {
    return static_cast<SessionId>(reinterpret_cast<uintptr_t>(peer->data));
}

}  // namespace

EnetServerHost::EnetServerHost(const ServerOptions& options) : options_(options), server_(options, *this) {}

EnetServerHost::~EnetServerHost() {
    if (host_) enet_host_destroy(host_);
}

double EnetServerHost::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
}

bool EnetServerHost::Start() {
    if (!EnsureEnetInitialised()) {
        spdlog::error("cannot initialise ENet");
        return false;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, options_.bind.c_str()) != 0) {
        spdlog::error("cannot resolve bind address {}", options_.bind);
        return false;
    }
    address.port = options_.port;
    size_t peers = std::min<size_t>(options_.maxClients, ENET_PROTOCOL_MAXIMUM_PEER_ID);
    host_ = enet_host_create(&address, peers, kNetChannelCount, 0, 0);
    if (!host_) {
        spdlog::error("cannot listen on {}:{}", options_.bind, options_.port);
        return false;
    }
    // Refuse oversized packets before ENet reassembles them.
    host_->maximumPacketSize = NetLimits::kMaxClientMessageBytes;
    host_->maximumWaitingData = 64 * NetLimits::kMaxClientMessageBytes;
    spdlog::info("listening on {}:{} (at most {} clients, {} rooms)", options_.bind, Port(), peers,
                 options_.maxRooms);
    return true;
}

uint16_t EnetServerHost::Port() const {
    return host_ ? host_->address.port : 0;
}

void EnetServerHost::Run(const std::atomic<bool>& stop) {
    double nextTick = 0;
    while (!stop.load()) {
        ServiceOnce(kServiceTimeoutMs);
        double now = Now();
        if (now >= nextTick) {
            server_.Tick(now);
            nextTick = now + kTickInterval;
        }
    }
    Shutdown();
}

void EnetServerHost::ServiceOnce(uint32_t timeoutMs) {
    ENetEvent event;
    int got = enet_host_service(host_, &event, timeoutMs);
    while (got > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT: {
                SessionId id = nextSession_++;
                event.peer->data = reinterpret_cast<void*>(static_cast<uintptr_t>(id));
                // Lost clients are noticed within seconds, not ENet's default half minute.
                enet_peer_timeout(event.peer, 0, 3000, 10000);
                peers_[id] = event.peer;
                server_.OnConnect(id, Now());
                break;
            }
            case ENET_EVENT_TYPE_DISCONNECT: {
                SessionId id = SessionOf(event.peer);
                peers_.erase(id);
                server_.OnDisconnect(id);
                event.peer->data = nullptr;
                break;
            }
            case ENET_EVENT_TYPE_RECEIVE:
                server_.OnPacket(SessionOf(event.peer),
                                 std::span(event.packet->data, event.packet->dataLength), Now());
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        got = enet_host_check_events(host_, &event);
    }
    enet_host_flush(host_);
}

void EnetServerHost::Send(SessionId session, std::span<const uint8_t> bytes, NetChannel channel) {
    auto it = peers_.find(session);
    if (it == peers_.end()) return;
    enet_uint32 flags = channel == NetChannel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (packet && enet_peer_send(it->second, static_cast<enet_uint8>(channel), packet) != 0)
        enet_packet_destroy(packet);
}

void EnetServerHost::Drop(SessionId session) {
    auto it = peers_.find(session);
    if (it != peers_.end()) enet_peer_disconnect_later(it->second, 0);
}

void EnetServerHost::Shutdown() {
    spdlog::info("stopping: closing {} connections", peers_.size());
    for (auto& [id, peer] : peers_)
        enet_peer_disconnect(peer, 0);
    // Give the goodbyes a moment to go out and be acknowledged.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (!peers_.empty() && std::chrono::steady_clock::now() < deadline)
        ServiceOnce(10);
    for (auto& [id, peer] : peers_) {
        server_.OnDisconnect(id);
        enet_peer_reset(peer);
    }
    peers_.clear();
    spdlog::info("stopped");
}

}  // namespace stel
