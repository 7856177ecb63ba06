// stelmark-server: the room and chat server for online play.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>

#include "server/EnetServerHost.h"

namespace {

std::atomic<bool> stopRequested{false};

void RequestStop(int) {
    stopRequested = true;
}

}  // namespace

int main(int argc, char** argv) {
    stel::ServerOptions options;
    CLI::App app{"Stelmark room and chat server"};
    app.add_option("--port", options.port, "UDP port to listen on (0 picks a free one)")
        ->capture_default_str();
    app.add_option("--bind", options.bind, "address to listen on")->capture_default_str();
    app.add_option("--max-clients", options.maxClients, "most connections at once")
        ->check(CLI::Range(1, 4095))
        ->capture_default_str();
    app.add_option("--max-rooms", options.maxRooms, "most rooms at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--max-rate", options.messagesPerSecond, "messages per second a client may send")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    options.messageBurst = 2 * options.messagesPerSecond;

    spdlog::set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    spdlog::flush_on(spdlog::level::info);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);

    stel::EnetServerHost host(options);
    if (!host.Start()) return 1;
    host.Run(stopRequested);
    return 0;
}
