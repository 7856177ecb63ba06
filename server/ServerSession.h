#pragma once
// What the server knows of one connection. The server's own record is the only source of a
// connection's identity: user id, nickname and actor number are never taken from a message's claim.
#include <cstdint>
#include <string>

#include "services/net/NetValue.h"

#include "server/IServerOutput.h"
#include "server/RateLimiter.h"

namespace stel {

class ServerRoom;

struct ServerSession {
    ServerSession(SessionId id_, double now, double rate, double burst)
        : id(id_), connectedAt(now), limiter(rate, burst) {}

    SessionId id;
    double connectedAt;
    RateLimiter limiter;
    bool greeted = false;
    bool dropped = false;  // refused and closing; further packets are ignored
    std::string userId;
    std::string nickname;
    ServerRoom* room = nullptr;
    int32_t actor = 0;
    PropertyTable properties;  // player properties in the current room
    bool inLobby = false;
    std::string accountId;  // the account this connection proved with its secret; empty for none
    std::string chatUserId;
    int32_t chatStatus = 0;
    int strikes = 0;     // malformed or refused messages in a row
    int floodCount = 0;  // messages over the rate in a row
    double lastRateNotice = -1;
};

}  // namespace stel
