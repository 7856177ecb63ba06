#include "PeerSwarm.h"

namespace stel {

PeerSwarm::PeerSwarm(uint16_t port, int count, int peersPerHost) {
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    address.port = port;
    for (int i = 0; i < count; ++i) {
        if (i % peersPerHost == 0) hosts_.push_back(enet_host_create(nullptr, peersPerHost, 2, 0, 0));
        ENetPeer* peer = enet_host_connect(hosts_.back(), &address, 2, 0);
        peer->data = reinterpret_cast<void*>(static_cast<intptr_t>(i));
        peers_.push_back(peer);
    }
}

PeerSwarm::~PeerSwarm() {
    for (ENetPeer* peer : peers_)
        enet_peer_disconnect_now(peer, 0);
    for (ENetHost* host : hosts_) {
        enet_host_flush(host);
        enet_host_destroy(host);
    }
}

void PeerSwarm::Service(const ConnectHandler& onConnect, const PacketHandler& onPacket) {
    for (ENetHost* host : hosts_) {
        ENetEvent event;
        int got = enet_host_service(host, &event, 0);
        while (got > 0) {
            int index = static_cast<int>(reinterpret_cast<intptr_t>(event.peer->data));
            if (event.type == ENET_EVENT_TYPE_CONNECT) onConnect(index);
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                onPacket(index, std::span(event.packet->data, event.packet->dataLength));
                enet_packet_destroy(event.packet);
            }
            got = enet_host_check_events(host, &event);
        }
        enet_host_flush(host);
    }
}

void PeerSwarm::Send(int peer, std::span<const uint8_t> bytes) {
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(peers_[peer], 0, packet) != 0) enet_packet_destroy(packet);
}

}  // namespace stel
