#include "server/DirectoryEntryCheck.h"

#include <arpa/inet.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "services/net/NetLimits.h"
#include "services/net/NetValidation.h"

namespace stel::DirectoryEntryCheck {
namespace {

constexpr double kLargestExactMilliseconds = 9007199254740992.0;  // 2^53

bool IsNumericAddress(const std::string& host) {
    unsigned char bytes[16];
    return inet_pton(AF_INET, host.c_str(), bytes) == 1 || inet_pton(AF_INET6, host.c_str(), bytes) == 1;
}

// Labels of letters, digits and inner hyphens, 1 to 63 long, joined by dots.
bool IsHostName(std::string_view host) {
    size_t label = 0;
    for (size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            if (label == 0 || label > 63 || host[i - 1] == '-') return false;
            label = 0;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(host[i]);
        if (!std::isalnum(c) && !(c == '-' && label > 0)) return false;
        ++label;
    }
    return true;
}

}  // namespace

std::string CheckHost(std::string_view host) {
    if (host.empty()) return "no host";
    if (host.size() > kMaxHostLength) return "a host of " + std::to_string(host.size()) + " bytes";
    if (!IsNumericAddress(std::string(host)) && !IsHostName(host)) return "a host that is no address";
    return {};
}

std::optional<uint16_t> ParsePort(std::string_view port) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), value);
    if (port.empty() || error != std::errc{} || end != port.data() + port.size()) return std::nullopt;
    if (value < 1 || value > 65535) return std::nullopt;
    return static_cast<uint16_t>(value);
}

std::string CheckCreated(double milliseconds) {
    if (!std::isfinite(milliseconds) || milliseconds < 0 || milliseconds > kLargestExactMilliseconds)
        return "a creation time that is no time";
    return {};
}

std::string CheckListing(const RoomSummary& room, std::string_view name) {
    const RoomInfo& listing = room.listing;
    if (listing.name != name) return "the listing of another room";
    if (auto why = NetValidation::CheckName(listing.name, "room name"); !why.empty()) return why;
    if (listing.maxPlayers > NetLimits::kMaxPlayersPerRoom || listing.playerCount > listing.maxPlayers)
        return "a player count out of bounds";
    for (const PropertyTable* table : {&listing.properties, &room.properties})
        if (auto why = NetValidation::CheckTable(*table); !why.empty()) return why;
    return {};
}

}  // namespace stel::DirectoryEntryCheck
