/*
 * Reads the wind off the current match HUD, giving zero while the HUD or the element it needs is
 * missing.
 */
#include "autoplay/HudReadout.h"

#include <cmath>
#include <cstdlib>

#include "engine/ui/Text.h"
#include "match_ui/HudMenuManager.h"

namespace stel {

double HudReadout::WindStrength() {
    auto* hud = HudMenuManager::Current();
    if (!hud || !hud->windTextValue) return 0.0;
    // strtod takes the leading number, so "3.5 m" gives 3.5 and text without one gives 0.
    return std::strtod(hud->windTextValue->text.c_str(), nullptr);
}

float HudReadout::WindAngle() {
    auto* hud = HudMenuManager::Current();
    if (!hud || !hud->WindArrow) return 0.0f;
    return std::round(hud->WindArrow->transform()->localEulerAngles().z);
}

}  // namespace stel
