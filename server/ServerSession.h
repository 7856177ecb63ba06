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
    ServerSession(SessionId id_, double now, double rate, double burst, uint32_t address_)
        : id(id_), connectedAt(now), address(address_), limiter(rate, burst) {}

    SessionId id;
    double connectedAt;
    uint32_t address;  // the source address it connects from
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
    // Who it is to a seat reserved by id: on a server with accounts the account it signed in to, else
    // the user id of its hello.
    std::string seatId;
    bool askedAccounts = false;       // it sent the store a request, which keeps what it proved
    int accountRequestsInFlight = 0;  // game services requests the store has not answered yet
    std::string chatUserId;
    int32_t chatStatus = 0;
    int strikes = 0;     // malformed or refused messages in a row
    int floodCount = 0;  // messages over the rate in a row
    double lastRateNotice = -1;
};

}  // namespace stel
