#include "server/EmbeddedServer.h"

#include "server/ServerNode.h"

namespace stel {

EmbeddedServer::EmbeddedServer() = default;

EmbeddedServer::~EmbeddedServer() {
    Stop();
}

bool EmbeddedServer::Start(const ServerOptions& options, IScoreProver* prover) {
    if (IsRunning()) return false;
    node_ = std::make_unique<ServerNode>(options, prover);
    if (!node_->Start()) {
        node_.reset();
        return false;
    }
    port_ = node_->Port();
    return true;
}

void EmbeddedServer::Stop() {
    node_.reset();
}

}  // namespace stel
