#pragma once
// Reads message fields from untrusted bytes. Every read is bounds-checked; the first failure sticks and
// later reads do nothing, so a decoder checks Ok() once at the end.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "services/net/NetValue.h"

namespace stel {

class WireReader {
public:
    // listLimit bounds every list inside one message (rooms, players, objects).
    WireReader(std::span<const uint8_t> bytes, size_t listLimit) : bytes_(bytes), listLimit_(listLimit) {}

    void U8(uint8_t& v);
    void U16(uint16_t& v);
    void I32(int32_t& v);
    void F32(float& v);
    void F64(double& v);
    void Bool(bool& v);
    void Name(std::string& s);
    void Text(std::string& s);
    // A u16 length, at most NetLimits::kMaxReplayBytes, then the bytes.
    void Bytes(std::vector<uint8_t>& bytes);
    void Vec3(NetVector3& v);
    void Quat(NetQuaternion& q);
    void Value(NetValue& v);
    void Table(PropertyTable& t);
    void Args(NetArgs& a);
    void NameList(std::vector<std::string>& names);
    template <class T>
    void List(std::vector<T>& items) {
        uint16_t n = 0;
        U16(n);
        if (n > listLimit_) Fail("list too long");
        for (uint16_t i = 0; i < n && ok_; ++i)
            items.emplace_back().Fields(*this);
    }

    bool Ok() const { return ok_; }
    bool AtEnd() const { return pos_ == bytes_.size(); }
    const std::string& Error() const { return error_; }
    void Fail(const char* why);

private:
    bool Take(size_t n, const uint8_t*& out);
    void String(std::string& s, size_t maxLength);

    std::span<const uint8_t> bytes_;
    size_t listLimit_;
    size_t pos_ = 0;
    bool ok_ = true;
    std::string error_;
};

}  // namespace stel
