#pragma once
// Who sent a remote call or stream update, and when by the server clock. The sender is the one the
// server stamped, never a claim of the sending client.
#include <cstdint>

namespace stel {

struct NetMessageInfo {
    int32_t senderActor = 0;
    double serverTime = 0;
    int32_t viewId = 0;
};

}  // namespace stel
