/*
 * Sends each ad event to the service picked by analyticsType, and a version event to the Quanta
 * service beside it. The readiness flag, set by the dependency check that OnEnable starts, gates
 * both Quanta events, so ad events on that route are dropped until it turns true. AdAnalysis runs
 * GameVersion after a routed event, and isFirstTime ends that once the version has gone out.
 */
#include "analytics/CorvuAnalysisManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "services/analytics/LumenAnalyticsService.h"
#include "services/analytics/QuantaAnalyticsService.h"

namespace stel {

namespace {
const char* StatusName(QuantaDependencyStatus status) {
    switch (status) {
        case QuantaDependencyStatus::Available:
            return "Available";
        case QuantaDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case QuantaDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
    }
    // Reached for a value outside the three named states, so the caller gets printable text in
    // every case.
    return "Unknown";
}
}  // namespace

void CorvuAnalysisManager::Awake() {
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

void CorvuAnalysisManager::OnEnable() {
    Ref<CorvuAnalysisManager> self(this);
    QuantaAnalyticsService::CheckAndFixDependenciesAsync([self](QuantaDependencyStatus status) {
        QuantaAnalyticsService::SetAnalyticsCollectionEnabled(true);
        // The check answers through a callback, perhaps after the component is gone, so the
        // captured reference is tested before the flag is written.
        if (!self) return;
        if (status == QuantaDependencyStatus::Available)
            self->isQuantaInitialized = true;
        else
            Debug::LogError(std::string("Could not resolve all Quanta dependencies: ") + StatusName(status));
    });
}

// A router told to send nothing sends nothing at all, the version event included.
void CorvuAnalysisManager::AdAnalysis(const std::string& adType) {
    switch (analyticsType) {
        case AnalyticsType::LUMEN:
            LumenAnalyticsService::CustomEvent("Ads_Analysis", {{Application::version(), adType}});
            break;
        case AnalyticsType::QUANTA:
            if (isQuantaInitialized) QuantaAnalyticsService::LogEvent("Ads_Analysis", "Ads", adType);
            break;
        case AnalyticsType::NONE:
            Debug::Log("No analytics sent");
            return;
        case AnalyticsType::FACEBOOK:
            return;
    }
    // The version event goes to Quanta even when ad events take the LUMEN route.
    if (isFirstTime) GameVersion();
}

// When the service is not ready, isFirstTime stays true and the next ad event tries again. The
// flag is tested in AdAnalysis alone, so a direct call can send the version a second time.
void CorvuAnalysisManager::GameVersion() {
    if (!isQuantaInitialized) return;
    QuantaAnalyticsService::LogEvent("Game_Version", "Version", "V_" + Application::version());
    isFirstTime = false;
}

}  // namespace stel
