#pragma once
// Where and as what the client connects. The address comes from the game settings; the environment
// variable STELMARK_SERVER_ADDRESS ("host" or "host:port") overrides it.
#include <cstdint>
#include <string>

namespace stel {

struct NetworkSettings {
    static constexpr uint16_t kDefaultPort = 27115;

    std::string serverHost = "127.0.0.1";
    uint16_t serverPort = kDefaultPort;
    std::string appVersion = "1.0";

    // Parses "host" or "host:port"; false leaves the settings untouched.
    bool SetAddress(const std::string& address);
    static NetworkSettings FromEnvironment();
};

}  // namespace stel
