#pragma once
// What the server is told at start: where to listen and how much to hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/net/NetworkSettings.h"

namespace stel {

struct ServerOptions {
    uint16_t port = NetworkSettings::kDefaultPort;
    std::string bind = "127.0.0.1";
    size_t maxClients = 4000;  // ENet holds at most 4095 peers on one host
    size_t maxRooms = 2000;
    double messagesPerSecond = 200;  // per connection, sustained
    double messageBurst = 400;       // per connection, at once
};

}  // namespace stel
