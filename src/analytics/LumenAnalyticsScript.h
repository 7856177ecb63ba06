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

    // The level event name for the mode being played: base + "_mt", "_bt", "_rt" or nothing.
    static std::string LevelEventName(const std::string& base);
    // Sends a level event to both services with the current level number.
    void AddLevelEvent(const std::string& base);
};

}  // namespace stel
