/*
 * Passes named events on to the two analytics services and builds the names of level events.
 * AddLevelEvent gets one name from LevelEventName and sends it through AddLumenEvent and
 * AddQuantaEvent, so both services record a level under the same name. The shared instance is the
 * only state, and Awake has to run before others can reach it.
 */
#include "analytics/LumenAnalyticsScript.h"

#include "services/analytics/LumenAnalyticsService.h"
#include "services/analytics/QuantaAnalyticsService.h"

namespace stel {

namespace {
constexpr int kMultiPlayerMode = 2;
constexpr int kBottleMode = 3;
}  // namespace

void LumenAnalyticsScript::Awake() {
    instance = this;
    DontDestroyOnLoad(gameObject());
}

void LumenAnalyticsScript::AddLumenEvent(const std::string& EventName, const AnalyticsParams& dictionary) {
    LumenAnalyticsService::CustomEvent(EventName, dictionary);
}

void LumenAnalyticsScript::AddQuantaEvent(const std::string& EventName) {
    QuantaAnalyticsService::LogEvent(EventName);
}

void LumenAnalyticsScript::AddQuantaEvent(const std::string& EventName, const std::string& index,
                                          int levelNum) {
    QuantaAnalyticsService::LogEvent(EventName, index, levelNum);
}

void LumenAnalyticsScript::AddLevelEvent(const std::string& base, int gameMode, bool isRushMode,
                                         int levelNumber) {
    const std::string name = LevelEventName(base, gameMode, isRushMode);
    AddLumenEvent(name, {{"level_index", std::to_string(levelNumber)}});
    AddQuantaEvent(name, "level_index", levelNumber);
}

std::string LumenAnalyticsScript::LevelEventName(const std::string& base, int gameMode, bool isRushMode) {
    // The order of the tests is the rule: mode 2 with rush on still turns "level_start" into
    // "level_start_mt", because rush is looked at last.
    if (gameMode == kMultiPlayerMode) return base + "_mt";
    if (gameMode == kBottleMode) return base + "_bt";
    if (isRushMode) return base + "_rt";
    return base;
}

}  // namespace stel
