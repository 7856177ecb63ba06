#pragma once
// What the server is told at start: where to listen, how much to hold, how many threads, and where the
// shared room directory and the metrics page are.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/net/NetworkSettings.h"

namespace stel {

struct ServerOptions {
    uint16_t port = NetworkSettings::kDefaultPort;
    std::string bind = "127.0.0.1";
    size_t maxClients = 4000;
    size_t maxRooms = 2000;
    double messagesPerSecond = 200;  // per connection, sustained
    double messageBurst = 400;       // per connection, at once
    size_t threads = 1;
    // Thread i's own port, for clients redirected to it, is this plus i; 0 picks free ports.
    uint16_t threadPortBase = 0;
    // Per source address over all threads, against one machine taking what is meant for many (0: no
    // limit): connections and rooms at once, new accounts and chat messages a minute.
    size_t maxConnectionsPerAddress = 64;
    size_t maxRoomsPerAddress = 32;
    double newAccountsPerMinute = 10;
    double chatPerMinute = 120;
    // Score reports a minute per account (0: no limit).
    double reportsPerMinute = 12;
    // The best rows of each leaderboard that keep the replays of their scores.
    int replaysPerBoard = 10;
    // "redis://[:PASSWORD@]HOST:PORT", or empty to serve alone.
    std::string directory;
    // The host other processes send clients to; empty: the bind address.
    std::string advertise;
    // How long a room's entry lives in the shared directory unless refreshed.
    double directoryTtlSeconds = 10;
    // "HOST:PORT" of the metrics and health page, or empty for none.
    std::string metrics;
    // Where accounts and leaderboards are kept: a SQLite file, or PostgreSQL as
    // "postgresql://USER[:PASSWORD]@HOST:PORT/NAME"; empty to keep none.
    std::string database;
    // The folder of the level and leaderboard catalogues, which bound the scores the server takes;
    // empty: $STELMARK_CONTENT_DIR, else the content folder of the build.
    std::string content;
    // How long running matches may go on after SIGTERM.
    double drainSeconds = 60;
};

}  // namespace stel
