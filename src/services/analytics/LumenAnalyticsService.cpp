/*
 * Builds one JSON record from an event's name and parameters and appends it to the service's file.
 */
#include "services/analytics/LumenAnalyticsService.h"

#include "services/analytics/JsonLinesFile.h"

namespace stel {

void LumenAnalyticsService::CustomEvent(const std::string& eventName,
                                        const std::map<std::string, nlohmann::json>& params) {
    // Starting from an empty object makes an event without parameters write {} rather than null.
    nlohmann::json record = {{"event", eventName}, {"params", nlohmann::json::object()}};
    for (const auto& [key, value] : params)
        record["params"][key] = value;
    JsonLinesFile::Append(kFileName, record);
}

std::string LumenAnalyticsService::FilePath() {
    return JsonLinesFile::PathOf(kFileName);
}

}  // namespace stel
