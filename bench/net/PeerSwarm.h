#pragma once
// Many ENet client peers serviced from one thread, so a benchmark can stand in for thousands of game
// clients. Each host holds only a couple of peers: the server's port spreads clients over its
// sockets by their source address, and a game client has an address of its own.
#include <enet/enet.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "server/EnetHostPump.h"

namespace stel {

class PeerSwarm {
public:
    using PacketHandler = std::function<void(int peer, std::span<const uint8_t> bytes)>;
    using ConnectHandler = std::function<void(int peer)>;

    // Makes room for count peers; none connects until asked.
    PeerSwarm(uint16_t port, int count, int peersPerHost = 2);
    // The port of the same host the peer connects to from now on, in place of the swarm's.
    void Assign(int peer, uint16_t port) { ports_[peer] = port; }
    void Connect(int peer);
    // Drops the peer's connection at once and connects it to another port of the same host.
    void Reconnect(int peer, uint16_t port);
    ~PeerSwarm();
    PeerSwarm(const PeerSwarm&) = delete;
    PeerSwarm& operator=(const PeerSwarm&) = delete;

    // Waits up to timeoutMs for traffic, hands on what arrived and sends what is queued.
    void Service(const ConnectHandler& onConnect, const PacketHandler& onPacket, int timeoutMs = 1);
    void Send(int peer, std::span<const uint8_t> bytes);
    int Count() const { return static_cast<int>(peers_.size()); }
    // Connects the peers in batches, the next batch once the last is connected, so that the
    // benchmark's setup is no connection storm; an attempt still pending after a while is made again.
    // False when they are not all connected in time.
    bool ConnectAll(int batch, const ConnectHandler& onConnect, const PacketHandler& onPacket);

private:
    void ConnectTo(int peer, const ENetAddress& address);

    ENetAddress address_{};
    std::vector<uint16_t> ports_;  // each peer's
    int peersPerHost_;
    std::vector<ENetHost*> hosts_;
    std::vector<ENetPeer*> peers_;
    EnetHostPump pump_;
};

}  // namespace stel
