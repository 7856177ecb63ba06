/*
 * Wraps a name in a rich-text colour tag, escaping it so tags typed into it do not act.
 */
#include "util/StringBuilding.h"

#include <cstdio>

#include "engine/ui/RichText.h"

namespace stel {

namespace {
// Clamping keeps each channel to two hex digits.
int Channel(float c) {
    return Mathf::Clamp(Mathf::RoundToInt(c * 255.0f), 0, 255);
}
}  // namespace

std::string StringBuilding::GetColorisedPlayerName(const std::string& name, Color color) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return "<color=#" + std::string(hex) + ">" + RichText::Escape(name) + "</color>";
}

}  // namespace stel
