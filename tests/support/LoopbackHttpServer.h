#pragma once
// A small HTTP server on a free loopback port for tests of the game's web requests: it answers GET
// requests with the handler's reply, on its own thread, until it goes.
#include <httplib.h>

#include <string>
#include <thread>

namespace stel::testing {

class LoopbackHttpServer {
public:
    using Handler = httplib::Server::Handler;

    explicit LoopbackHttpServer(const std::string& path, Handler handler) {
        server_.Get(path, std::move(handler));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::yield();
    }
    ~LoopbackHttpServer() {
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace stel::testing
