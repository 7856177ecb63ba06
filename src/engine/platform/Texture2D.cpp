/*
 * Holds an RGBA picture in memory and converts it to and from PNG through libpng's simplified API.
 * Pixels lie row by row without padding, so (x, y) is at y * width + x. The libpng calls pass a
 * row stride of 0 to match.
 */
#include "engine/platform/Texture2D.h"

#include <png.h>

#include <algorithm>

#include "engine/platform/AtomicFile.h"

namespace stel {
namespace {
// Larger pictures are refused rather than allocated: a profile picture is far smaller.
constexpr uint64_t kMaxPixels = 4096ull * 4096ull;
}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_) {}

Color32 Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    // Writes outside the picture are dropped, not moved to the nearest edge.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // Given no buffer, this call only reports the size needed; the next one writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) return {};
    std::vector<uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels_.data(), 0, nullptr)) return {};
    png.resize(size);
    return png;
}

std::optional<std::string> Texture2D::WritePNG(const std::string& path) const {
    const std::vector<uint8_t> png = EncodeToPNG();
    return AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
}

bool Texture2D::LoadImage(std::span<const uint8_t> png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return false;
    // Widened to 64 bits first: 65536 x 65536 would wrap to 0 in 32 bits and pass the limit.
    if (static_cast<uint64_t>(image.width) * image.height > kMaxPixels) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(static_cast<size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    // The members change only once decoding has succeeded, so a refused or broken PNG leaves the
    // old picture intact.
    width_ = static_cast<int>(image.width);
    height_ = static_cast<int>(image.height);
    pixels_ = std::move(pixels);
    return true;
}

}  // namespace stel
