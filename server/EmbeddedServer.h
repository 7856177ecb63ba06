#pragma once
// Runs the room server on a thread of its own, for `stelmark --host` and for tests that want a server
// without a process.
#include <atomic>
#include <memory>
#include <thread>

#include "server/ServerOptions.h"

namespace stel {

class EnetServerHost;

class EmbeddedServer {
public:
    EmbeddedServer();
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // Binds and starts serving; false when the address cannot be bound.
    bool Start(const ServerOptions& options);
    // Says goodbye to the clients and joins the thread; safe to call twice.
    void Stop();
    bool IsRunning() const { return thread_.joinable(); }
    uint16_t Port() const { return port_; }

private:
    std::unique_ptr<EnetServerHost> host_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    uint16_t port_ = 0;
};

}  // namespace stel
