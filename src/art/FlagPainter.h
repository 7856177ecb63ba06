#pragma once
// National flags drawn in code for the country table's two-letter codes, "EW" being the world flag: each
// in its own colours and layout, its emblems simplified to their main shapes. Other codes show the world.
#include <string>

#include "engine/platform/Texture2D.h"

namespace stel {

class FlagPainter {
public:
    static constexpr int kWidth = 96;
    static constexpr int kHeight = 64;
    // Paints the flag of the code over the whole picture.
    static void Paint(const std::string& code, Texture2D& picture);
};

}  // namespace stel
