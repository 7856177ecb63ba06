#pragma once
// A private message one process relays to another through the shared directory: the process that
// relayed it, the target's chat user id, and the delivery as that process stamped it.
#include <optional>
#include <string>
#include <string_view>

#include "services/net/NetMessages.h"

namespace stel {

struct ChatRelay {
    std::string origin;  // the relaying process's host:port
    std::string target;
    ChatPrivateMessageMsg delivery;

    std::string Encode() const;
    // Nothing for bytes that are not a whole relay within the protocol's limits.
    static std::optional<ChatRelay> Decode(std::string_view bytes);
};

}  // namespace stel
