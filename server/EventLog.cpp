/*
 * Checks the log level before the token bucket, so a line that the level hides takes no token and
 * is not counted as suppressed.
 */
#include "server/EventLog.h"

namespace stel {

void EventLog::Write(spdlog::level::level_enum level, uint64_t client, std::string_view room,
                     const std::string& text) {
    if (!spdlog::should_log(level)) return;
    double now = std::chrono::duration<double>(std::chrono::steady_clock::now() - epoch_).count();
    if (!limiter_.Allow(now)) {
        ++suppressed_;
        return;
    }
    if (suppressed_ > 0) {
        spdlog::warn("{} log lines over the rate were left out", suppressed_);
        suppressed_ = 0;
    }
    spdlog::log(level, "client={} room={} {}", client, room.empty() ? "-" : room, text);
}

}  // namespace stel
