#pragma once
// The server's event lines: one line per event naming the client and the room, at most a fixed number
// of lines a second. Lines over the rate are counted, and the count goes out with the next line. What
// clients named (rooms, ids, versions) is escaped, so a line says only what the server wrote.
#include <spdlog/spdlog.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "server/RateLimiter.h"

namespace stel {

class EventLog {
public:
    EventLog(double linesPerSecond, double burst) : limiter_(linesPerSecond, burst) {}

    template <class... Args>
    void Info(uint64_t client, std::string_view room, fmt::format_string<Args...> text, Args&&... args) {
        Write(spdlog::level::info, client, room, fmt::format(text, std::forward<Args>(args)...));
    }
    template <class... Args>
    void Warn(uint64_t client, std::string_view room, fmt::format_string<Args...> text, Args&&... args) {
        Write(spdlog::level::warn, client, room, fmt::format(text, std::forward<Args>(args)...));
    }

private:
    void Write(spdlog::level::level_enum level, uint64_t client, std::string_view room,
               const std::string& text);

    RateLimiter limiter_;
    uint64_t suppressed_ = 0;
    std::chrono::steady_clock::time_point epoch_ = std::chrono::steady_clock::now();
};

}  // namespace stel
