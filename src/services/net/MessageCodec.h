#pragma once
// Turns messages into packets and untrusted packets back into messages. A packet is one type byte
// followed by the message's fields; anything malformed, oversized or trailing is refused.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "services/net/NetMessages.h"

namespace stel {

std::vector<uint8_t> EncodeMessage(const ClientMessage& message);
std::vector<uint8_t> EncodeMessage(const ServerMessage& message);

// The server decodes client messages only, and the client server messages only; error receives why a
// packet was refused.
std::optional<ClientMessage> DecodeClientMessage(std::span<const uint8_t> packet, std::string* error);
std::optional<ServerMessage> DecodeServerMessage(std::span<const uint8_t> packet, std::string* error);

}  // namespace stel
