/*
 * Writes app-analytics events to a JSON lines file and answers a dependency check. The LogEvent
 * overloads differ only in the parameters they build; they meet in Write, which holds the one test
 * of the collection switch. The switch and the dependency status are shared by the whole process.
 */
#include "services/analytics/QuantaAnalyticsService.h"

#include "engine/core/MainThreadDispatcher.h"
#include "services/analytics/JsonLinesFile.h"

namespace stel {

namespace {
QuantaDependencyStatus dependencyStatus = QuantaDependencyStatus::Available;
bool collectionEnabled = true;
}  // namespace

void QuantaAnalyticsService::LogEvent(const std::string& eventName) {
    Write(eventName, nlohmann::json::object());
}

void QuantaAnalyticsService::LogEvent(const std::string& eventName, const std::string& parameterName,
                                      int value) {
    // A list of one pair that starts with a string becomes a JSON object: "level" and 3 give
    // {"level":3}.
    Write(eventName, {{parameterName, value}});
}

void QuantaAnalyticsService::LogEvent(const std::string& eventName, const std::string& parameterName,
                                      const std::string& value) {
    Write(eventName, {{parameterName, value}});
}

void QuantaAnalyticsService::CheckAndFixDependenciesAsync(std::function<void(QuantaDependencyStatus)> done) {
    // Copied now, so a later SetDependencyStatus does not change an answer already queued.
    QuantaDependencyStatus status = dependencyStatus;
    MainThreadDispatcher::Enqueue([done = std::move(done), status] { done(status); });
}

void QuantaAnalyticsService::SetDependencyStatus(QuantaDependencyStatus status) {
    dependencyStatus = status;
}
void QuantaAnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    collectionEnabled = enabled;
}
bool QuantaAnalyticsService::analyticsCollectionEnabled() {
    return collectionEnabled;
}

std::string QuantaAnalyticsService::FilePath() {
    return JsonLinesFile::PathOf(kFileName);
}

void QuantaAnalyticsService::Write(const std::string& eventName, nlohmann::json params) {
    // Tested when the event is logged; switching collection on later does not bring dropped events
    // back.
    if (!collectionEnabled) return;
    JsonLinesFile::Append(kFileName, {{"event", eventName}, {"params", std::move(params)}});
}

}  // namespace stel
