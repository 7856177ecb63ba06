/*
 * Drives many ENet client connections from one thread, each known by an index that picks its port,
 * its host and its ENetPeer. ConnectTo stores the index in the peer's data, and Service reads it
 * back to tell the handlers whose event arrived. ConnectAll alternates Connect and Service until a
 * whole batch is up.
 */
#include "bench/net/PeerSwarm.h"

#include <algorithm>
#include <chrono>

namespace stel {
namespace {

constexpr auto kRetryAfter = std::chrono::seconds(2);

}  // namespace

PeerSwarm::PeerSwarm(uint16_t port, int count, int peersPerHost)
    : ports_(count, port), peersPerHost_(peersPerHost), peers_(count) {
    enet_address_set_host(&address_, "127.0.0.1");
    address_.port = port;
    // Rounds up: 5 peers at 2 per host make 3 hosts, and peer 4 lands on host 4 / 2 = 2.
    // peersPerHost must be above zero, or the loop never ends.
    for (int i = 0; i < count; i += peersPerHost) {
        hosts_.push_back(enet_host_create(nullptr, peersPerHost, 2, 0, 0));
        pump_.Add(hosts_.back());
    }
}

void PeerSwarm::Connect(int peer) {
    ENetAddress address = address_;
    address.port = ports_[peer];
    ConnectTo(peer, address);
}

void PeerSwarm::Reconnect(int peer, uint16_t port) {
    // Frees the peer's slot without notifying the server; a full host has no other slot for the
    // new attempt.
    enet_peer_reset(peers_[peer]);
    ports_[peer] = port;
    Connect(peer);
}

void PeerSwarm::ConnectTo(int peer, const ENetAddress& address) {
    peers_[peer] = enet_host_connect(hosts_[peer / peersPerHost_], &address, 2, 0);
    peers_[peer]->data = reinterpret_cast<void*>(static_cast<intptr_t>(peer));
    pump_.Queued(peers_[peer]->host);
}

bool PeerSwarm::ConnectAll(int batch, const ConnectHandler& onConnect, const PacketHandler& onPacket) {
    int connected = 0;
    std::vector<bool> up(peers_.size());
    auto counting = [&](int peer) {
        // A peer counts once, even if it connects again.
        if (up[peer]) return;
        up[peer] = true;
        ++connected;
        onConnect(peer);
    };
    // One deadline covers all batches together, not each one.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    for (int first = 0; first < Count(); first += batch) {
        int last = std::min(Count(), first + batch);
        for (int p = first; p < last; ++p)
            Connect(p);
        auto retryAt = std::chrono::steady_clock::now() + kRetryAfter;
        // connected runs over all batches: 10 peers in batches of 4 wait for 4, 8, then 10.
        while (connected < last) {
            auto now = std::chrono::steady_clock::now();
            if (now > deadline) return false;
            Service(counting, onPacket);
            // A handshake lost by a busy server is not retried by ENet: the attempt is made again.
            if (now < retryAt) continue;
            for (int p = first; p < last; ++p)
                if (!up[p]) {
                    enet_peer_reset(peers_[p]);
                    Connect(p);
                }
            retryAt = now + kRetryAfter;
        }
    }
    return true;
}

PeerSwarm::~PeerSwarm() {
    // Peers go first, since destroying a host frees its peers. Entries never connected are still
    // null.
    for (ENetPeer* peer : peers_)
        if (peer) enet_peer_disconnect_now(peer, 0);
    for (ENetHost* host : hosts_) {
        enet_host_flush(host);
        enet_host_destroy(host);
    }
}

void PeerSwarm::Service(const ConnectHandler& onConnect, const PacketHandler& onPacket, int timeoutMs) {
    pump_.Wait(timeoutMs);
    pump_.Service([&](ENetEvent& event) {
        int index = static_cast<int>(reinterpret_cast<intptr_t>(event.peer->data));
        if (event.type == ENET_EVENT_TYPE_CONNECT) onConnect(index);
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // The span points into the packet destroyed next, so a handler must copy what it
            // keeps.
            onPacket(index, std::span(event.packet->data, event.packet->dataLength));
            enet_packet_destroy(event.packet);
        }
    });
}

void PeerSwarm::Send(int peer, std::span<const uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet only once the send succeeds.
    if (enet_peer_send(peers_[peer], 0, packet) != 0) enet_packet_destroy(packet);
    pump_.Queued(peers_[peer]->host);
}

}  // namespace stel
