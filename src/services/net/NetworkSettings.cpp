/*
 * Turns a "host" or "host:port" string into the host and port to connect to, and builds default
 * settings that an environment variable may override.
 */
#include "services/net/NetworkSettings.h"

#include <charconv>
#include <cstdlib>

namespace stel {

bool NetworkSettings::SetAddress(const std::string& address) {
    if (address.empty()) return false;
    auto colon = address.rfind(':');
    if (colon == std::string::npos) {
        serverHost = address;
        return true;
    }
    unsigned port = 0;
    const char* first = address.data() + colon + 1;
    const char* last = address.data() + address.size();
    auto [end, ec] = std::from_chars(first, last, port);
    // All checks run before either field is written, so a refused address changes nothing. The
    // port is parsed as an unsigned int so that 70000 fails the range test instead of wrapping to
    // a 16-bit value; "host:" and "host:80x" fail because the whole tail must be digits.
    if (ec != std::errc() || end != last || port == 0 || port > 65535 || colon == 0) return false;
    serverHost = address.substr(0, colon);
    serverPort = static_cast<uint16_t>(port);
    return true;
}

NetworkSettings NetworkSettings::FromEnvironment() {
    NetworkSettings settings;
    if (const char* address = std::getenv("STELMARK_SERVER_ADDRESS")) settings.SetAddress(address);
    return settings;
}

}  // namespace stel
