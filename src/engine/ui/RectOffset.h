#pragma once

namespace stel {

// Margins inside a rectangle, in canvas units.
struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace stel
