#pragma once
// Routes the ad plugin's events to the analytics service the scene chose, and reports the game's
// version once per run with the first ad event after the app-analytics service became ready.
#include <string>

#include "analytics/AnalyticsType.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class CorvuAnalysisManager : public MonoBehaviour {
public:
    static inline Ref<CorvuAnalysisManager> Instance;

    AnalyticsType analyticsType = AnalyticsType::LUMEN;
    bool isQuantaInitialized = false;
    bool isFirstTime = true;

    void Awake() override;
    void OnEnable() override;

    void AdAnalysis(const std::string& adType);
    void GameVersion();
};

}  // namespace stel
