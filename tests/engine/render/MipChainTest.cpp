#include "engine/render/MipChain.h"

#include <gtest/gtest.h>

namespace stel {
namespace {

Color32 Grey(uint8_t v) {
    return {v, v, v, v};
}

std::vector<Color32> Row(std::initializer_list<uint8_t> values) {
    std::vector<Color32> row;
    for (uint8_t v : values)
        row.push_back(Grey(v));
    return row;
}

TEST(MipChain, EachLevelHalvesTheOneAboveDownToOnePixel) {
    MipLevel level{96, 5, std::vector<Color32>(96 * 5, Grey(7))};
    const std::vector<std::pair<int, int>> sizes{{48, 2}, {24, 1}, {12, 1}, {6, 1}, {3, 1}, {1, 1}};
    for (const auto& [width, height] : sizes) {
        level = MipChain::Half(level.pixels.data(), level.width, level.height);
        EXPECT_EQ(level.width, width);
        EXPECT_EQ(level.height, height);
        ASSERT_EQ(level.pixels.size(), static_cast<size_t>(width * height));
        for (const Color32& c : level.pixels)
            EXPECT_EQ(c, Grey(7));  // a plain picture stays plain all the way down
    }
    EXPECT_EQ(MipChain::Half(level.pixels.data(), 1, 1).pixels, level.pixels);  // 1 x 1 stays itself
}

// An even halving blends each pair half and half, rounding up at the half: first along the rows, then
// the two results; each channel on its own.
TEST(MipChain, AnEvenHalvingBlendsEachPairWithTheBlendRounded) {
    const std::vector<Color32> square{{0, 10, 200, 255}, {1, 20, 201, 0}, {0, 30, 202, 255}, {2, 41, 203, 0}};
    const MipLevel one = MipChain::Half(square.data(), 2, 2);
    ASSERT_EQ(one.pixels.size(), 1u);
    // r: (0,1) -> 1, (0,2) -> 1, then 1; g: 15, 36 -> 26 (25.5 up); b: 201 (200.5 up), 203 (202.5 up) -> 202
    EXPECT_EQ(one.pixels[0], (Color32{1, 26, 202, 128}));
}

// An odd size samples each new pixel at its centre, weighting the two nearest in 256ths.
TEST(MipChain, AnOddSizeSamplesBetweenTheNearestPixelsAtEachCentre) {
    const std::vector<Color32> three = Row({10, 100, 250});
    EXPECT_EQ(MipChain::Half(three.data(), 3, 1).pixels, Row({100}));  // the centre falls on the middle pixel
    const std::vector<Color32> five = Row({0, 100, 200, 0, 40});
    // centres at 0.75 and 3.25: (0 * 64 + 100 * 192 + 128) / 256 and (0 * 192 + 40 * 64 + 128) / 256
    EXPECT_EQ(MipChain::Half(five.data(), 5, 1).pixels, Row({75, 10}));
}

// A picture read bottom-up, as a texture holds it, halves as its mirrored copy does: the odd rows'
// weights fall the other way round.
TEST(MipChain, APictureReadBottomUpHalvesAsItsMirroredCopy) {
    std::vector<Color32> picture, mirrored;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            picture.push_back(Grey(static_cast<uint8_t>(40 * y + 7 * x)));
    for (int y = 4; y >= 0; --y)
        mirrored.insert(mirrored.end(), picture.begin() + y * 3, picture.begin() + y * 3 + 3);
    const MipLevel up = MipChain::Half(picture.data() + 4 * 3, -3, 3, 5);
    const MipLevel copy = MipChain::Half(mirrored.data(), 3, 5);
    EXPECT_EQ(up.width, 1);
    EXPECT_EQ(up.height, 2);
    EXPECT_EQ(up.pixels, copy.pixels);
    EXPECT_NE(up.pixels, MipChain::Half(picture.data(), 3, 5).pixels);  // the order matters
}

}  // namespace
}  // namespace stel
