/*
 * Shrinks a picture to its next mip level in two separable steps. Half works out once which source
 * columns and rows the smaller level samples, then blends four source pixels per output pixel,
 * across first and then down. It allocates the result and leaves the source as it was.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace stel {

namespace {
// Where one column (or row) of the smaller level samples the larger: the two pixels either side of its
// centre and the weight of the second, in 256ths.
struct Tap {
    int first, second;
    int weight;
};

// For 5 pixels to 2 the centres fall at 0.75 and 3.25, giving pixels 0 and 1 with weight 192, then
// 3 and 4 with weight 64. The clamp matters for a side of one pixel, where the second tap would
// otherwise read past the end.
std::vector<Tap> Taps(int from, int to) {
    std::vector<Tap> taps(static_cast<size_t>(to));
    for (int i = 0; i < to; ++i) {
        const float at = (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
        const int first = static_cast<int>(std::floor(at));
        const int weight = static_cast<int>((at - static_cast<float>(first)) * 256.0f);
        taps[static_cast<size_t>(i)] = {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1), weight};
    }
    return taps;
}

// Adding 128 before the shift rounds to nearest; the largest sum, 255 * 256 + 128, still shifts
// down to 255.
uint8_t Blend(int a, int b, int weight) {
    return static_cast<uint8_t>((a * (256 - weight) + b * weight + 128) >> 8);
}

Color32 Blend(Color32 a, Color32 b, int weight) {
    return {Blend(a.r, b.r, weight), Blend(a.g, b.g, weight), Blend(a.b, b.b, weight), Blend(a.a, b.a, weight)};
}
}  // namespace

MipLevel MipChain::Half(const Color32* pixels, int width, int height) {
    return Half(pixels, width, width, height);
}

MipLevel MipChain::Half(const Color32* firstRow, std::ptrdiff_t stride, int width, int height) {
    MipLevel level{std::max(width / 2, 1), std::max(height / 2, 1), {}};
    level.pixels.resize(static_cast<size_t>(level.width) * level.height);
    const std::vector<Tap> columns = Taps(width, level.width), rows = Taps(height, level.height);
    Color32* out = level.pixels.data();
    for (const Tap& row : rows) {
        const Color32* upper = firstRow + row.first * stride;
        const Color32* lower = firstRow + row.second * stride;
        for (const Tap& column : columns) {
            *out++ = Blend(Blend(upper[column.first], upper[column.second], column.weight),
                           Blend(lower[column.first], lower[column.second], column.weight), row.weight);
        }
    }
    return level;
}

}  // namespace stel
