/*
 * Holds the reader's less common paths: strings whose length takes several bytes, checked counts,
 * and the throw for reads past the end.
 */
#include "profile/nrbf/ByteReader.h"

#include <string>

#include "profile/nrbf/FormatError.h"

namespace stel::nrbf {

void ByteReader::Overrun(const char* what) const {
    throw FormatError(std::string("stream ends inside ") + what + " at offset " + std::to_string(pos_));
}

std::string_view ByteReader::LongString() {
    const size_t start = pos_;
    uint32_t length = 0;
    for (int group = 0;; ++group) {
        const uint8_t byte = U8();
        // The fifth byte supplies bits 28 to 30; above 0x07 it would push the length past
        // 2147483647 or ask for a sixth byte.
        if (group == 4 && byte > 0x07)
            throw FormatError("string length out of range at offset " + std::to_string(start));
        length |= static_cast<uint32_t>(byte & 0x7f) << (7 * group);
        if ((byte & 0x80) == 0) break;
    }
    const std::span<const uint8_t> text = Bytes(length, "a string");
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

int32_t ByteReader::Count(const char* what, size_t minItemSize) {
    const size_t at = pos_;
    const int32_t count = I32();
    // Dividing the bytes left avoids a product that could overflow: with 11 left and items of 2,
    // the largest count is 5.
    if (count < 0 || (minItemSize > 0 && static_cast<size_t>(count) > Remaining() / minItemSize)) {
        throw FormatError(std::string(what) + " " + std::to_string(count) + " at offset " +
                          std::to_string(at) + " exceeds the stream");
    }
    return count;
}

}  // namespace stel::nrbf
