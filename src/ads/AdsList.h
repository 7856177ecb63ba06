#pragma once
// One promoted game of the cross-promotion catalogue.
#include <string>

#include "engine/ui/Sprite.h"

namespace stel {

struct AdsList {
    std::string Name;
    SpritePtr Icon;           // square
    SpritePtr RectangleIcon;  // wide; may be empty
    std::string BundleId;     // store package identifier
    std::string PunchLine;
    std::string Rating;
};

}  // namespace stel
