#pragma once
// Stand-in for the app-analytics service: events are appended as JSON lines,
// {"event": name, "params": {...}}, to a file in the data directory; the dependency check answers on
// the main thread's next frame, as the real service answers later. While collection is switched off,
// events are dropped.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace stel {

enum class QuantaDependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableMissing = 3 };

class QuantaAnalyticsService {
public:
    static constexpr const char* kFileName = "quanta_events.jsonl";

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& parameterName, int value);
    static void LogEvent(const std::string& eventName, const std::string& parameterName,
                         const std::string& value);

    // Answers through the main-thread queue with the status set by SetDependencyStatus.
    static void CheckAndFixDependenciesAsync(std::function<void(QuantaDependencyStatus)> done);
    static void SetDependencyStatus(QuantaDependencyStatus status);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool analyticsCollectionEnabled();

    static std::string FilePath();

private:
    static void Write(const std::string& eventName, nlohmann::json params);
};

}  // namespace stel
