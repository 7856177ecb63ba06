#pragma once
// Which analytics service the ad router reports to.
#include <cstdint>

namespace stel {

enum class AnalyticsType : int32_t { LUMEN = 0, QUANTA = 1, FACEBOOK = 2, NONE = 3 };

}  // namespace stel
