/*
 * Runs one ENet host with a single peer as a client's link to a server. Connect starts an attempt,
 * and Service must then be called repeatedly: it moves packets and turns ENet's events into
 * entries of the caller's list. connected_ turns true on ENet's connect event and gates Send.
 * Close drops host and peer together, so a null host_ means there is nothing to pump.
 */
#include "services/net/EnetClientConnection.h"

#include <enet/enet.h>

#include "services/net/EnetLibrary.h"

namespace stel {

EnetClientConnection::~EnetClientConnection() {
    if (peer_ && connected_) {
        enet_peer_disconnect_now(peer_, 0);
        enet_host_flush(host_);
    }
    Close();
}

void EnetClientConnection::Close() {
    if (host_) enet_host_destroy(host_);
    host_ = nullptr;
    peer_ = nullptr;
    connected_ = false;
}

bool EnetClientConnection::Connect(const std::string& host, uint16_t port) {
    Close();
    if (!EnsureEnetInitialised()) return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) return false;
    address.port = port;
    host_ = enet_host_create(nullptr, 1, kNetChannelCount, 0, 0);
    if (!host_) return false;
    peer_ = enet_host_connect(host_, &address, kNetChannelCount, 0);
    if (!peer_) {
        Close();
        return false;
    }
    // Fail a dead server in a few seconds rather than ENet's default half minute.
    enet_peer_timeout(peer_, 0, 3000, 6000);
    // The attempt has just started: connected_ stays false and Send refuses until Service meets
    // the connect event.
    return true;
}

void EnetClientConnection::Disconnect() {
    // Packets already queued still go out first, and host_ stays alive so that Service can report
    // the Disconnected event.
    if (peer_) enet_peer_disconnect_later(peer_, 0);
}

void EnetClientConnection::DisconnectNow() {
    if (peer_) {
        enet_peer_disconnect_now(peer_, 0);
        enet_host_flush(host_);
    }
    Close();
}

bool EnetClientConnection::Send(std::span<const uint8_t> bytes, NetChannel channel) {
    if (!connected_) return false;
    enet_uint32 flags = channel == NetChannel::Reliable ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet) return false;
    if (enet_peer_send(peer_, static_cast<enet_uint8>(channel), packet) != 0) {
        // ENet takes ownership of the packet when the send succeeds; on failure it is still ours
        // to free.
        enet_packet_destroy(packet);
        return false;
    }
    return true;
}

void EnetClientConnection::Flush() {
    if (host_) enet_host_flush(host_);
}

void EnetClientConnection::Service(std::vector<Event>& out, uint32_t timeoutMs) {
    if (!host_) return;
    ENetEvent event;
    int got = enet_host_service(host_, &event, timeoutMs);
    while (got > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                connected_ = true;
                out.push_back({Event::Kind::Connected, {}});
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                out.push_back({Event::Kind::Disconnected, {}, event.data});
                // Close destroys the host and nulls host_, so the loop has to end here instead of
                // checking for more events.
                Close();
                return;
            case ENET_EVENT_TYPE_RECEIVE:
                out.push_back({Event::Kind::Received,
                               std::vector<uint8_t>(event.packet->data,
                                                    event.packet->data + event.packet->dataLength)});
                enet_packet_destroy(event.packet);
                break;
            case ENET_EVENT_TYPE_NONE:
                break;
        }
        got = enet_host_check_events(host_, &event);
    }
}

}  // namespace stel
