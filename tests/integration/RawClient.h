#pragma once
// A hand-made client that speaks the protocol directly, to send what the game never would.
#include <chrono>
#include <functional>
#include <vector>

#include "services/net/EnetClientConnection.h"
#include "services/net/MessageCodec.h"

namespace stel {

class RawClient {
public:
    explicit RawClient(uint16_t port) { connection.Connect("127.0.0.1", port); }
    bool WaitConnected() {
        return Wait([this] { return connection.IsConnected(); });
    }
    void Send(const ClientMessage& m) { SendBytes(EncodeMessage(m)); }
    void SendBytes(const std::vector<uint8_t>& bytes) {
        connection.Send(bytes, NetChannel::Reliable);
        connection.Flush();
    }
    bool Wait(const std::function<bool()>& done,
              std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            Poll(5);
            if (done()) return true;
        }
        return false;
    }
    // One pass: sends what is queued and records what arrived, waiting up to timeoutMs.
    void Poll(uint32_t timeoutMs) {
        std::vector<EnetClientConnection::Event> events;
        connection.Service(events, timeoutMs);
        for (auto& e : events) {
            if (e.kind == EnetClientConnection::Event::Kind::Disconnected) {
                disconnected = true;
                disconnectCode = e.code;
            }
            if (e.kind != EnetClientConnection::Event::Kind::Received) continue;
            if (auto m = DecodeServerMessage(e.data, nullptr)) received.push_back(*m);
        }
    }
    template <class M>
    const M* Find() const {
        for (const ServerMessage& m : received)
            if (auto p = std::get_if<M>(&m)) return p;
        return nullptr;
    }
    template <class M>
    const M* Last() const {
        for (auto m = received.rbegin(); m != received.rend(); ++m)
            if (auto p = std::get_if<M>(&*m)) return p;
        return nullptr;
    }

    EnetClientConnection connection;
    std::vector<ServerMessage> received;
    bool disconnected = false;
    uint32_t disconnectCode = 0;  // what the server's goodbye carried
};

}  // namespace stel
