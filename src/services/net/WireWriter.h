#pragma once
// Writes message fields little-endian into a byte buffer. Shares the field vocabulary of WireReader so
// one Fields() function per message serves both directions.
#include <cstdint>
#include <string>
#include <vector>

#include "services/net/NetValue.h"

namespace stel {

class WireWriter {
public:
    // Room for a typical message at once, not a run of doubling reallocations as it is written.
    WireWriter() { buffer_.reserve(kTypicalBytes); }
    void U8(const uint8_t& v) { buffer_.push_back(v); }
    void U16(const uint16_t& v);
    void I32(const int32_t& v);
    void F32(const float& v);
    void F64(const double& v);
    void Bool(const bool& v) { U8(v ? 1 : 0); }
    void Name(const std::string& s) { String(s); }
    void Text(const std::string& s) { String(s); }
    // A u16 length, then the bytes as they are.
    void Bytes(const std::vector<uint8_t>& bytes);
    void Vec3(const NetVector3& v);
    void Quat(const NetQuaternion& q);
    void Value(const NetValue& v);
    void Table(const PropertyTable& t);
    void Args(const NetArgs& a);
    void NameList(const std::vector<std::string>& names);
    template <class T>
    void List(const std::vector<T>& items) {
        U16(static_cast<uint16_t>(items.size()));
        for (const T& item : items)
            const_cast<T&>(item).Fields(*this);
    }

    std::vector<uint8_t> Take() { return std::move(buffer_); }

private:
    static constexpr size_t kTypicalBytes = 128;
    void String(const std::string& s);
    std::vector<uint8_t> buffer_;
};

}  // namespace stel
