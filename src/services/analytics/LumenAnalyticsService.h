#pragma once
// Stand-in for the engine's analytics service: every event is appended as one JSON line,
// {"event": name, "params": {...}}, to a file in the data directory.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace stel {

class LumenAnalyticsService {
public:
    static constexpr const char* kFileName = "lumen_events.jsonl";

    static void CustomEvent(const std::string& eventName,
                            const std::map<std::string, nlohmann::json>& params);
    static std::string FilePath();
};

}  // namespace stel
