#include "analytics/LumenAnalyticsScript.h"

namespace stel {

void LumenAnalyticsScript::Awake() { instance = this; }
void LumenAnalyticsScript::AddLumenEvent(const std::string&, const AnalyticsParams&) {}
void LumenAnalyticsScript::AddQuantaEvent(const std::string&) {}
void LumenAnalyticsScript::AddQuantaEvent(const std::string&, const std::string&, int) {}
std::string LumenAnalyticsScript::LevelEventName(const std::string& base) { return base; }
void LumenAnalyticsScript::AddLevelEvent(const std::string&) {}

}  // namespace stel
