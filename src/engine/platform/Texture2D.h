#pragma once
// An RGBA8 picture in memory, with PNG encoding and decoding.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace stel {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

class Texture2D {
public:
    Texture2D(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }

    std::vector<uint8_t> EncodeToPNG() const;
    // Replaces the file at path with the picture as a PNG; on failure the reason, the old file untouched.
    std::optional<std::string> WritePNG(const std::string& path) const;
    // Replaces size and pixels with the decoded PNG; false, and the texture unchanged, when the bytes
    // are no PNG.
    bool LoadImage(std::span<const uint8_t> png);

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;  // rows from the top, as PNG stores them
};

}  // namespace stel
