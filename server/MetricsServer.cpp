/*
 * Answers two HTTP routes by calling back into the server. The constructor sets the routes, Start
 * binds on the calling thread so that a failure can be returned, and only then does a thread begin
 * to accept; both callbacks run on the HTTP library's threads.
 */
#include "server/MetricsServer.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

namespace stel {

MetricsServer::MetricsServer(std::function<std::string()> metrics, std::function<bool()> healthy)
    : http_(std::make_unique<httplib::Server>()) {
    http_->Get("/metrics", [metrics](const httplib::Request&, httplib::Response& res) {
        res.set_content(metrics(), "text/plain; version=0.0.4");
    });
    http_->Get("/healthz", [healthy](const httplib::Request&, httplib::Response& res) {
        bool ok = healthy();
        res.status = ok ? 200 : 503;
        res.set_content(ok ? "ok\n" : "draining\n", "text/plain");
    });
}

// stop() makes listen_after_bind return; without it the join would wait forever. The thread is
// joinable only after a successful Start.
MetricsServer::~MetricsServer() {
    http_->stop();
    if (thread_.joinable()) thread_.join();
}

bool MetricsServer::Start(const std::string& address) {
    auto colon = address.rfind(':');
    if (colon == std::string::npos) {
        spdlog::error("metrics address {} is not HOST:PORT", address);
        return false;
    }
    std::string host = address.substr(0, colon);
    int port = std::atoi(address.c_str() + colon + 1);
    // bind_to_port only tells whether it worked, so the requested port is kept as the result; -1
    // marks failure.
    int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        spdlog::error("cannot serve metrics on {}", address);
        return false;
    }
    port_ = static_cast<uint16_t>(bound);
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    spdlog::info("metrics on http://{}:{}/metrics", host, port_);
    return true;
}

}  // namespace stel
