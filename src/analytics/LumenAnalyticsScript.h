#pragma once
// The game's analytics facade: hands each event straight to one of the two analytics services.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/MonoBehaviour.h"

namespace stel {

using AnalyticsParams = std::map<std::string, nlohmann::json>;

class LumenAnalyticsScript : public MonoBehaviour {
public:
    // Registered when created; survives scene loads.
    static inline Ref<LumenAnalyticsScript> instance;

    void Awake() override;

    // An engine-analytics event with its parameters.
    void AddLumenEvent(const std::string& EventName, const AnalyticsParams& dictionary);
    // An app-analytics event without parameters.
    void AddQuantaEvent(const std::string& EventName);
    // An app-analytics event with one integer parameter named index.
    void AddQuantaEvent(const std::string& EventName, const std::string& index, int levelNum);

    // A level event ("level_start", "level_complete") to both services: its name takes the suffix of
    // the mode being played, and "level_index" goes as text to one and as a number to the other.
    void AddLevelEvent(const std::string& base, int gameMode, bool isRushMode, int levelNumber);
    // "_mt" for the bot-match mode (2), else "_bt" for bottles (3), else "_rt" in rush, else nothing.
    static std::string LevelEventName(const std::string& base, int gameMode, bool isRushMode);
};

}  // namespace stel
