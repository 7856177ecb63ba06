#include "server/EventLog.h"

#include "server/LogText.h"

namespace stel {
namespace {

using LogText::Escaped;

// A room name with a space or a quote in it is quoted, so that it reads as one field.
std::string RoomField(std::string_view room) {
    if (room.empty()) return "-";
    std::string escaped = Escaped(room);
    if (escaped.find_first_of(" \"") == std::string::npos) return escaped;
    std::string quoted = "\"";
    for (char c : escaped)
        quoted += c == '"' ? std::string("\\\"") : std::string(1, c);
    return quoted + '"';
}

}  // namespace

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
    spdlog::log(level, "client={} room={} {}", client, RoomField(room), Escaped(text));
}

}  // namespace stel
