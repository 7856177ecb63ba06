/*
 * Measures a name in characters, not bytes, and returns one within the limit unchanged.
 */
#include "frontend/ShownName.h"

#include "engine/ui/Utf8.h"
#include "frontend/PlayerNameHandler.h"

namespace stel {

std::string ShownName::Of(std::string_view name) {
    constexpr int kLongest = PlayerNameHandler::kNameCharacterLimit;
    if (Utf8::Length(name) <= kLongest) return std::string(name);
    // The ellipsis takes the last of the kLongest places.
    return Utf8::Prefix(name, kLongest - 1) + "\u2026";
}

}  // namespace stel
