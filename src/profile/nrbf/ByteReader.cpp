#include "profile/nrbf/ByteReader.h"

#include <bit>

#include "profile/nrbf/FormatError.h"

namespace stel::nrbf {

void ByteReader::Need(size_t count, const char* what) const {
    if (count > Remaining()) {
        throw FormatError(std::string("stream ends inside ") + what + " at offset " + std::to_string(pos_));
    }
}

uint8_t ByteReader::U8() {
    Need(1, "a byte");
    return bytes_[pos_++];
}

uint8_t ByteReader::Peek() const {
    Need(1, "a byte");
    return bytes_[pos_];
}

int32_t ByteReader::I32() {
    Need(4, "an int32");
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<uint32_t>(bytes_[pos_++]) << (8 * i);
    return static_cast<int32_t>(bits);
}

float ByteReader::F32() {
    return std::bit_cast<float>(I32());
}

std::string ByteReader::String() {
    const size_t start = pos_;
    uint32_t length = 0;
    for (int group = 0;; ++group) {
        const uint8_t byte = U8();
        if (group == 4 && byte > 0x07)
            throw FormatError("string length out of range at offset " + std::to_string(start));
        length |= static_cast<uint32_t>(byte & 0x7f) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    Need(length, "a string");
    std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return text;
}

int32_t ByteReader::Count(const char* what, size_t minItemSize) {
    const size_t at = pos_;
    const int32_t count = I32();
    if (count < 0 || (minItemSize > 0 && static_cast<size_t>(count) > Remaining() / minItemSize)) {
        throw FormatError(std::string(what) + " " + std::to_string(count) + " at offset " +
                          std::to_string(at) + " exceeds the stream");
    }
    return count;
}

}  // namespace stel::nrbf
