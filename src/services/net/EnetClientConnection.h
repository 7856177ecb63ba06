#pragma once
// One client connection to a server over ENet: connect, send on a channel, and poll for events. Not
// thread-safe: one thread owns it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "services/net/NetChannel.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace stel {

class EnetClientConnection {
public:
    struct Event {
        enum class Kind { Connected, Disconnected, Received } kind;
        std::vector<uint8_t> data;
        uint32_t code = 0;  // Disconnected: what the server's goodbye carried (a refusal's code), else 0
    };

    EnetClientConnection() = default;
    ~EnetClientConnection();
    EnetClientConnection(const EnetClientConnection&) = delete;
    EnetClientConnection& operator=(const EnetClientConnection&) = delete;

    // Starts connecting; false when the address does not resolve or no host can be made.
    bool Connect(const std::string& host, uint16_t port);
    // Asks the server to close the connection; a Disconnected event follows.
    void Disconnect();
    // Closes at once, without waiting for the server; no event follows.
    void DisconnectNow();
    bool Send(std::span<const uint8_t> bytes, NetChannel channel);
    // Sends what is queued and appends what arrived, waiting up to timeoutMs for the first event.
    void Service(std::vector<Event>& out, uint32_t timeoutMs = 0);
    void Flush();
    bool IsConnected() const { return connected_; }

private:
    void Close();

    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    bool connected_ = false;
};

}  // namespace stel
