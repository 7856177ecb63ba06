#pragma once
// Where the server's messages go: the ENet host in production, a recorder in tests.
#include <cstdint>
#include <span>

#include "services/net/NetChannel.h"

namespace stel {

// Unique within the process: the network thread that holds the connection is part of it.
using SessionId = uint64_t;

class IServerOutput {
public:
    virtual ~IServerOutput() = default;
    virtual void Send(SessionId session, std::span<const uint8_t> bytes, NetChannel channel) = 0;
    // Closes the connection once what was sent to it has gone out.
    virtual void Drop(SessionId session) = 0;
};

}  // namespace stel
