#pragma once
// Marks the ad plugin's folder for the editor; nothing at run time.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class FindAdsPluginFolder : public MonoBehaviour {};

}  // namespace stel
