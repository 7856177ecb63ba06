/*
 * Appends little-endian numbers and length-prefixed strings to the byte buffer.
 */
#include "profile/nrbf/ByteWriter.h"

#include <bit>
#include <cstring>

namespace stel::nrbf {

void ByteWriter::I32(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        bytes_.push_back(static_cast<uint8_t>(bits >> shift));
}

void ByteWriter::F32(float value) {
    I32(std::bit_cast<int32_t>(value));
}

void ByteWriter::String(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // A set top bit says that another length byte follows: 300 is written as 0xAC 0x02.
    while (length >= 0x80) {
        bytes_.push_back(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
    }
    bytes_.push_back(static_cast<uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace stel::nrbf
