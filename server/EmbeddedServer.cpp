#include "server/EmbeddedServer.h"

#include "server/EnetServerHost.h"

namespace stel {

EmbeddedServer::EmbeddedServer() = default;

EmbeddedServer::~EmbeddedServer() {
    Stop();
}

bool EmbeddedServer::Start(const ServerOptions& options) {
    if (IsRunning()) return false;
    host_ = std::make_unique<EnetServerHost>(options);
    if (!host_->Start()) {
        host_.reset();
        return false;
    }
    port_ = host_->Port();
    stop_ = false;
    thread_ = std::thread([this] { host_->Run(stop_); });
    return true;
}

void EmbeddedServer::Stop() {
    if (!thread_.joinable()) return;
    stop_ = true;
    thread_.join();
    host_.reset();
}

}  // namespace stel
