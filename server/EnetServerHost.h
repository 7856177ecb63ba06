#pragma once
// The server's ENet side: listens, turns ENet events into RoomServer calls, and sends what RoomServer
// answers. One thread runs it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <unordered_map>

#include "server/IServerOutput.h"
#include "server/RoomServer.h"
#include "server/ServerOptions.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace stel {

class EnetServerHost : public IServerOutput {
public:
    explicit EnetServerHost(const ServerOptions& options);
    ~EnetServerHost() override;
    EnetServerHost(const EnetServerHost&) = delete;
    EnetServerHost& operator=(const EnetServerHost&) = delete;

    // Binds the socket; false (and a logged reason) when it cannot.
    bool Start();
    // Serves until stop is set, then says goodbye to every client.
    void Run(const std::atomic<bool>& stop);
    // The bound port, which is the chosen one when port 0 was asked for.
    uint16_t Port() const;

    void Send(SessionId session, std::span<const uint8_t> bytes, NetChannel channel) override;
    void Drop(SessionId session) override;

private:
    double Now() const;
    void ServiceOnce(uint32_t timeoutMs);
    void Shutdown();

    ServerOptions options_;
    RoomServer server_;
    ENetHost* host_ = nullptr;
    std::unordered_map<SessionId, ENetPeer*> peers_;
    SessionId nextSession_ = 1;
    std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
};

}  // namespace stel
