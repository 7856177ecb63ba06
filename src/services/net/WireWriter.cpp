/*
 * Appends fields to buffer_ in the layout WireReader expects: everything is broken down to single
 * bytes through U8, except string and byte contents, which are copied in whole. Variable-length
 * fields put their length or count first, two bytes for strings, byte blocks and tables, one for
 * arguments and name lists. A change of width or order here needs the same change in the reader.
 */
#include "services/net/WireWriter.h"

#include <bit>
#include <cstring>

namespace stel {

void WireWriter::U16(const uint16_t& v) {
    // Low byte first: 0x1234 goes out as 0x34 0x12.
    U8(static_cast<uint8_t>(v & 0xff));
    U8(static_cast<uint8_t>(v >> 8));
}

void WireWriter::I32(const int32_t& v) {
    // Shifting the unsigned form gives plain two's complement bytes: -2 goes out as fe ff ff ff.
    auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        U8(static_cast<uint8_t>(u >> (8 * i)));
}

void WireWriter::F32(const float& v) {
    // The bit pattern is sent, not a converted number: 1.0f is 0x3f800000 and goes out as 00 00 80
    // 3f.
    I32(static_cast<int32_t>(std::bit_cast<uint32_t>(v)));
}

void WireWriter::F64(const double& v) {
    auto u = std::bit_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        U8(static_cast<uint8_t>(u >> (8 * i)));
}

void WireWriter::String(const std::string& s) {
    // The length counts bytes, not characters, and no terminator follows: "ab" becomes 02 00 61
    // 62.
    U16(static_cast<uint16_t>(s.size()));
    buffer_.insert(buffer_.end(), s.begin(), s.end());
}

void WireWriter::Bytes(const std::vector<uint8_t>& bytes) {
    U16(static_cast<uint16_t>(bytes.size()));
    buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
}

void WireWriter::Vec3(const NetVector3& v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
}

void WireWriter::Quat(const NetQuaternion& q) {
    F32(q.x);
    F32(q.y);
    F32(q.z);
    F32(q.w);
}

void WireWriter::Value(const NetValue& v) {
    // The variant index is the type tag, and the reader's switch picks the type from it.
    U8(static_cast<uint8_t>(v.index()));
    std::visit(
        [this](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // T has lost its const and reference, so it compares equal to the plain types; the
            // last branch takes the one type left, the quaternion.
            if constexpr (std::is_same_v<T, bool>)
                Bool(x);
            else if constexpr (std::is_same_v<T, int32_t>)
                I32(x);
            else if constexpr (std::is_same_v<T, float>)
                F32(x);
            else if constexpr (std::is_same_v<T, std::string>)
                String(x);
            else if constexpr (std::is_same_v<T, NetVector3>)
                Vec3(x);
            else
                Quat(x);
        },
        v);
}

void WireWriter::Table(const PropertyTable& t) {
    U16(static_cast<uint16_t>(t.size()));
    for (const auto& [key, value] : t) {
        Name(key);
        Value(value);
    }
}

void WireWriter::Args(const NetArgs& a) {
    U8(static_cast<uint8_t>(a.size()));
    for (const NetValue& v : a)
        Value(v);
}

void WireWriter::NameList(const std::vector<std::string>& names) {
    U8(static_cast<uint8_t>(names.size()));
    for (const std::string& n : names)
        Name(n);
}

}  // namespace stel
