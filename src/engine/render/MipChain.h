#pragma once
// The smaller copies of a picture that a texture is sampled from when it is drawn smaller than itself.
#include <cstddef>
#include <vector>

#include "engine/platform/Texture2D.h"

namespace stel {

struct MipLevel {
    int width = 0, height = 0;
    std::vector<Color32> pixels;  // rows in the order of the level above
};

class MipChain {
public:
    // The level below a picture of width x height: half its size, rounded down and at least one pixel;
    // halving again and again ends at 1 x 1. A pixel of the level is the bilinear sample of the picture
    // at its centre, with weights in 256ths and each blend rounded: the arithmetic of the software
    // renderer's own mipmap generation, so a texture looks the same as when the driver made its levels.
    static MipLevel Half(const Color32* pixels, int width, int height);
    // The same of a picture whose rows lie stride pixels apart from the first one, negative to read a
    // picture stored from the top in the bottom-up order of a texture, without a copy of it.
    static MipLevel Half(const Color32* firstRow, std::ptrdiff_t stride, int width, int height);
};

}  // namespace stel
