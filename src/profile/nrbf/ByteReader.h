#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace stel::nrbf {

// The little-endian int32 that starts at bytes.
inline int32_t LoadI32(const uint8_t* bytes) {
    return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                static_cast<uint32_t>(bytes[3]) << 24);
}

// Reads little-endian values from a byte span; every read past the end throws FormatError.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    uint8_t U8() {
        Need(1, "a byte");
        return bytes_[pos_++];
    }
    uint8_t Peek() const {
        Need(1, "a byte");
        return bytes_[pos_];
    }
    int32_t I32() {
        Need(4, "an int32");
        const int32_t value = LoadI32(bytes_.data() + pos_);
        pos_ += 4;
        return value;
    }
    float F32() { return std::bit_cast<float>(I32()); }
    // A length-prefixed string, seen in place; the length may not exceed the bytes left.
    std::string_view String() {
        Need(1, "a byte");
        if (bytes_[pos_] >= 0x80) return LongString();
        const std::span<const uint8_t> text = Bytes(bytes_[pos_++], "a string");
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    }
    // The next count bytes, seen in place.
    std::span<const uint8_t> Bytes(size_t count, const char* what) {
        Need(count, what);
        const std::span<const uint8_t> taken = bytes_.subspan(pos_, count);
        pos_ += count;
        return taken;
    }
    // An int32 count that must lie between 0 and the bytes left divided by the smallest size one
    // counted item can take (when that is above 0), so that no count promises more than the stream holds.
    int32_t Count(const char* what, size_t minItemSize);

    // The bytes not read yet, seen in place.
    std::span<const uint8_t> Rest() const { return bytes_.subspan(pos_); }
    size_t Offset() const { return pos_; }
    size_t Remaining() const { return bytes_.size() - pos_; }
    size_t Size() const { return bytes_.size(); }

private:
    void Need(size_t count, const char* what) const {
        if (count > Remaining()) [[unlikely]]
            Overrun(what);
    }
    [[noreturn]] void Overrun(const char* what) const;
    std::string_view LongString();  // one whose length takes more than one byte

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

}  // namespace stel::nrbf
