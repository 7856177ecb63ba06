#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace stel::nrbf {

// Appends little-endian values and length-prefixed strings to a byte buffer.
class ByteWriter {
public:
    void U8(uint8_t value) { bytes_.push_back(value); }
    void I32(int32_t value);
    void F32(float value);
    // A string as its UTF-8 bytes after their count in 7-bit groups, low group first.
    void String(std::string_view text);

    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace stel::nrbf
