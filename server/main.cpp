// stelmark-server: the room and chat server for online play.
#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

#include <sched.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "server/ReplayProver.h"
#include "server/ServerNode.h"

namespace {

// Set by the signal handler and polled by main.
std::atomic<bool> stopRequested{false};

// Only sets a flag, because a signal handler may not lock, log or join threads; main does that
// work once it sees the flag.
void RequestStop(int) {
    stopRequested = true;
}

// The cores this process may run on, which a container or taskset may hold below the machine's.
size_t CoresAvailable() {
    cpu_set_t set;
    // The call fails when the machine has more cores than cpu_set_t can hold. The fallback may
    // report 0 for unknown, hence the floor of 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv) {
    stel::ServerOptions options;
    options.threads = CoresAvailable();
    CLI::App app{"Stelmark room and chat server"};
    app.add_option("--port", options.port, "UDP port to listen on (0 picks a free one)")
        ->capture_default_str();
    app.add_option("--bind", options.bind, "address to listen on")->capture_default_str();
    app.add_option("--threads", options.threads, "network threads (default: the cores this process may use)")
        ->check(CLI::Range(1, 64))
        ->capture_default_str();
    app.add_option("--thread-ports", options.threadPortBase,
                   "first of the ports, one per thread, that redirected clients come back on (0: free ports)")
        ->capture_default_str();
    app.add_option("--max-clients", options.maxClients, "most connections at once")
        ->check(CLI::Range(1, 200000))
        ->capture_default_str();
    app.add_option("--max-rooms", options.maxRooms, "most rooms at once")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--max-rate", options.messagesPerSecond, "messages per second a client may send")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--max-connections-per-address", options.maxConnectionsPerAddress,
                   "connections one source address may hold at once (0: no limit)")
        ->capture_default_str();
    app.add_option("--max-rooms-per-address", options.maxRoomsPerAddress,
                   "rooms the connections of one source address may hold at once (0: no limit)")
        ->capture_default_str();
    app.add_option("--new-accounts-per-minute", options.newAccountsPerMinute,
                   "accounts one source address may make a minute (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--chat-per-minute", options.chatPerMinute,
                   "private chat messages one source address may send a minute (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--reports-per-minute", options.reportsPerMinute,
                   "scores one account may report a minute (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("--replays-per-board", options.replaysPerBoard,
                   "the best rows of each leaderboard that keep the replays of their scores")
        ->check(CLI::Range(1, 100))
        ->capture_default_str();
    app.add_option("--directory", options.directory,
                   "shared room directory, redis://[:PASSWORD@]HOST:PORT (also $STELMARK_DIRECTORY)")
        ->envname("STELMARK_DIRECTORY");
    app.add_option("--advertise", options.advertise,
                   "host that other processes send clients to (default: the bind address)");
    app.add_option("--directory-ttl", options.directoryTtlSeconds,
                   "seconds a room stays in the shared directory unless refreshed")
        ->check(CLI::Range(1.0, 3600.0))
        ->capture_default_str();
    app.add_option("--metrics", options.metrics, "serve /metrics and /healthz on HOST:PORT");
    app.add_option("--db", options.database,
                   "accounts and leaderboards: a SQLite file, or postgresql://USER[:PASSWORD]@HOST:PORT/NAME "
                   "(also $STELMARK_DB; default: none kept)")
        ->envname("STELMARK_DB");
    app.add_option("--content", options.content,
                   "folder of the level and leaderboard catalogues that bound scores "
                   "(default: $STELMARK_CONTENT_DIR, else the build's)");
    app.add_option("--drain-seconds", options.drainSeconds,
                   "how long running matches may go on after SIGTERM")
        ->check(CLI::Range(0.0, 3600.0))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    options.messageBurst = 2 * options.messagesPerSecond;

    spdlog::set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
    spdlog::flush_on(spdlog::level::info);
    std::signal(SIGINT, RequestStop);
    std::signal(SIGTERM, RequestStop);
    // A peer that went away (Redis, a metrics reader) is an error to handle, not a reason to die.
    std::signal(SIGPIPE, SIG_IGN);

    // The process's one prover, which alone runs the game's match library here, outlives the node.
    std::optional<stel::ReplayProver> prover;
    if (!options.database.empty()) prover.emplace(stel::ServerNode::ContentDir(options));
    stel::ServerNode node(options, prover ? &*prover : nullptr);
    if (!node.Start()) return 1;
    while (!stopRequested)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    node.Drain();
    node.Stop();
    return 0;
}
