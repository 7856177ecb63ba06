#pragma once
// Runs the room server inside another program, for `stelmark --host` and for tests that want a server
// without a process.
#include <memory>

#include "server/ServerOptions.h"

namespace stel {

class IScoreProver;
class ServerNode;

class EmbeddedServer {
public:
    EmbeddedServer();
    ~EmbeddedServer();
    EmbeddedServer(const EmbeddedServer&) = delete;
    EmbeddedServer& operator=(const EmbeddedServer&) = delete;

    // Binds and starts serving; false when the address cannot be bound. A server inside the game proves
    // no scores of its own (the game's engine is the process's one): prover, when given, does, and must
    // outlive the server.
    bool Start(const ServerOptions& options, IScoreProver* prover = nullptr);
    // Says goodbye to the clients and joins the threads; safe to call twice.
    void Stop();
    bool IsRunning() const { return node_ != nullptr; }
    uint16_t Port() const { return port_; }

private:
    std::unique_ptr<ServerNode> node_;
    uint16_t port_ = 0;
};

}  // namespace stel
