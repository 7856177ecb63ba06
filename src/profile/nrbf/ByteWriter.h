#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace stel::nrbf {

// Appends little-endian values and length-prefixed strings to one byte buffer, grown only when a
// write would not fit in what was reserved.
class ByteWriter {
public:
    void Reserve(size_t bytes) {
        if (bytes > bytes_.size()) bytes_.resize(bytes);
    }
    void U8(uint8_t value) {
        Room(1);
        bytes_[size_++] = value;
    }
    void I32(int32_t value) {
        Room(4);
        const auto bits = static_cast<uint32_t>(value);
        uint8_t* at = bytes_.data() + size_;
        at[0] = static_cast<uint8_t>(bits);
        at[1] = static_cast<uint8_t>(bits >> 8);
        at[2] = static_cast<uint8_t>(bits >> 16);
        at[3] = static_cast<uint8_t>(bits >> 24);
        size_ += 4;
    }
    void F32(float value) { I32(std::bit_cast<int32_t>(value)); }
    // A string as its UTF-8 bytes after their count in 7-bit groups, low group first.
    void String(std::string_view text) {
        Room(5 + text.size());
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            bytes_[size_++] = static_cast<uint8_t>(length | 0x80);
            length >>= 7;
        }
        bytes_[size_++] = static_cast<uint8_t>(length);
        if (!text.empty()) std::memcpy(bytes_.data() + size_, text.data(), text.size());
        size_ += text.size();
    }

    std::vector<uint8_t> Take() {
        bytes_.resize(size_);
        size_ = 0;
        return std::move(bytes_);
    }

private:
    void Room(size_t count) {
        if (size_ + count > bytes_.size()) [[unlikely]]
            Grow(count);
    }
    [[gnu::noinline]] void Grow(size_t count) { bytes_.resize(2 * (size_ + count)); }

    std::vector<uint8_t> bytes_;  // written up to size_, reserved beyond
    size_t size_ = 0;
};

}  // namespace stel::nrbf
