#pragma once
// Many ENet client peers spread over a few hosts, serviced from one thread, so a benchmark can stand
// in for thousands of game clients.
#include <enet/enet.h>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace stel {

class PeerSwarm {
public:
    using PacketHandler = std::function<void(int peer, std::span<const uint8_t> bytes)>;
    using ConnectHandler = std::function<void(int peer)>;

    PeerSwarm(uint16_t port, int count, int peersPerHost = 256);
    ~PeerSwarm();
    PeerSwarm(const PeerSwarm&) = delete;
    PeerSwarm& operator=(const PeerSwarm&) = delete;

    // One pass over every host: sends what is queued, hands on what arrived.
    void Service(const ConnectHandler& onConnect, const PacketHandler& onPacket);
    void Send(int peer, std::span<const uint8_t> bytes);
    int Count() const { return static_cast<int>(peers_.size()); }

private:
    std::vector<ENetHost*> hosts_;
    std::vector<ENetPeer*> peers_;
};

}  // namespace stel
