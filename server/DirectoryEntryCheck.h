#pragma once
// What a room entry read from the shared directory must be before a client is sent where it says:
// whoever can write to Redis can plant one, and a process reading it must not pass on an address that
// is none, a port that wraps, or a number that is not one. Each check gives an empty string when the
// entry is fine, else what is wrong with it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/RoomSummary.h"

namespace stel::DirectoryEntryCheck {

inline constexpr size_t kMaxHostLength = 64;

// A numeric IPv4 or IPv6 address or a host name, of at most kMaxHostLength bytes.
std::string CheckHost(std::string_view host);
// Decimal digits only, 1 to 65535.
std::optional<uint16_t> ParsePort(std::string_view port);
// A creation time in milliseconds: finite, not negative, and within the range of exact whole numbers.
std::string CheckCreated(double milliseconds);
// The listing of the room kept under name: its own name, a count within its bound, names and
// properties within the protocol's rules.
std::string CheckListing(const RoomSummary& room, std::string_view name);

}  // namespace stel::DirectoryEntryCheck
