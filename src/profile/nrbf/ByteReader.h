#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace stel::nrbf {

// Reads little-endian values from a byte span; every read past the end throws FormatError.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint8_t U8();
    uint8_t Peek() const;
    int32_t I32();
    float F32();
    // A length-prefixed string; the length may not exceed the bytes left.
    std::string String();
    // An int32 count that must lie between 0 and the bytes left divided by the smallest size one
    // counted item can take (when that is above 0), so that no count promises more than the stream holds.
    int32_t Count(const char* what, size_t minItemSize);

    size_t Offset() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }
    size_t Size() const { return bytes_.size(); }

private:
    void Need(size_t count, const char* what) const;

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace stel::nrbf
