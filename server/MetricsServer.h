#pragma once
// The operators' page: /metrics in the Prometheus text format and /healthz, over HTTP on a thread of
// its own. A few workers serve it, each connection for one request, and a connection that stalls for a
// second is closed, so slow clients cannot keep /healthz from answering.
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace stel {

class MetricsServer {
public:
    MetricsServer(std::function<std::string()> metrics, std::function<bool()> healthy);
    ~MetricsServer();
    MetricsServer(const MetricsServer&) = delete;
    MetricsServer& operator=(const MetricsServer&) = delete;

    // Listens on "HOST:PORT" (port 0 picks a free one); false when it cannot.
    bool Start(const std::string& address);
    uint16_t Port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
    uint16_t port_ = 0;
};

}  // namespace stel
