#pragma once
#include <cstdint>

namespace stel {

enum class DisconnectCause : int32_t {
    None = 0,
    DisconnectByClientLogic = 1,
    ExceptionOnConnect = 2,  // the server could not be reached
    ServerTimeout = 3,       // the connection was lost
    DisconnectByServerLogic = 4,
    VersionMismatch = 5,
};

}  // namespace stel
