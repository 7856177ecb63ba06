/*
 * Decodes little-endian bytes into typed fields. Take is the one method here that moves pos_: the
 * fixed-size readers call it directly, and strings, values, tables and argument lists are built
 * out of those. The order of reads in each method is therefore the wire format and has to mirror
 * the method of the same name in WireWriter. Counts are checked against NetLimits before their
 * loop, and the loops also test ok_, so a bad count or element ends them.
 */
#include "services/net/WireReader.h"

#include <bit>

#include "services/net/NetLimits.h"

namespace stel {

void WireReader::Fail(const char* why) {
    // The first reason is kept, as failures after it would only hide where the message went wrong.
    if (!ok_) return;
    ok_ = false;
    error_ = why;
}

bool WireReader::Take(size_t n, const uint8_t*& out) {
    if (!ok_) return false;
    // pos_ never passes the end, so this subtraction cannot wrap, while pos_ + n could for a huge
    // n. With 10 bytes and pos_ at 8, asking for 3 fails because 2 < 3, and pos_ stays at 8.
    if (bytes_.size() - pos_ < n) {
        Fail("truncated message");
        return false;
    }
    out = bytes_.data() + pos_;
    pos_ += n;
    return true;
}

void WireReader::U8(uint8_t& v) {
    const uint8_t* p = nullptr;
    if (Take(1, p)) v = p[0];
}

void WireReader::U16(uint16_t& v) {
    const uint8_t* p = nullptr;
    // Low byte first: 0x34 0x12 gives 0x1234.
    if (Take(2, p)) v = static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void WireReader::I32(int32_t& v) {
    const uint8_t* p = nullptr;
    if (!Take(4, p)) return;
    // Assembled unsigned, so a top byte of 0x80 or more shifts into the sign bit without signed
    // overflow.
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(p[i]) << (8 * i);
    v = static_cast<int32_t>(u);
}

void WireReader::F32(float& v) {
    int32_t bits = 0;
    I32(bits);
    // After a failed read bits is still 0; the test keeps that from overwriting v.
    if (ok_) v = std::bit_cast<float>(static_cast<uint32_t>(bits));
}

void WireReader::F64(double& v) {
    const uint8_t* p = nullptr;
    if (!Take(8, p)) return;
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<uint64_t>(p[i]) << (8 * i);
    v = std::bit_cast<double>(u);
}

void WireReader::Bool(bool& v) {
    uint8_t b = 0;
    U8(b);
    // Each bool has a single encoding, so 2 to 255 are refused. On a failure v ends up false
    // rather than untouched.
    if (b > 1) Fail("bad bool");
    v = b == 1;
}

void WireReader::String(std::string& s, size_t maxLength) {
    uint16_t n = 0;
    U16(n);
    if (n > maxLength) {
        Fail("string too long");
        return;
    }
    // If the length itself could not be read, n is 0 and Take still refuses, so s keeps its old
    // content.
    const uint8_t* p = nullptr;
    if (Take(n, p)) s.assign(reinterpret_cast<const char*>(p), n);
}

void WireReader::Name(std::string& s) {
    String(s, NetLimits::kMaxNameLength);
}
void WireReader::Text(std::string& s) {
    String(s, NetLimits::kMaxTextLength);
}

void WireReader::Bytes(std::vector<uint8_t>& bytes) {
    uint16_t n = 0;
    U16(n);
    if (n > NetLimits::kMaxReplayBytes) return Fail("bytes too long");
    const uint8_t* p = nullptr;
    if (Take(n, p)) bytes.assign(p, p + n);
}

void WireReader::Vec3(NetVector3& v) {
    F32(v.x);
    F32(v.y);
    F32(v.z);
}

void WireReader::Quat(NetQuaternion& q) {
    F32(q.x);
    F32(q.y);
    F32(q.z);
    F32(q.w);
}

void WireReader::Value(NetValue& v) {
    uint8_t tag = 0;
    U8(tag);
    if (!ok_) return;
    // The tags are the variant indices WireWriter::Value sends, so these cases must follow the
    // order of the types in NetValue.
    switch (tag) {
        case 0:
            Bool(v.emplace<bool>());
            break;
        case 1:
            I32(v.emplace<int32_t>());
            break;
        case 2:
            F32(v.emplace<float>());
            break;
        case 3:
            String(v.emplace<std::string>(), NetLimits::kMaxValueLength);
            break;
        case 4:
            Vec3(v.emplace<NetVector3>());
            break;
        case 5:
            Quat(v.emplace<NetQuaternion>());
            break;
        default:
            Fail("unknown value type");
    }
}

void WireReader::Table(PropertyTable& t) {
    uint16_t n = 0;
    U16(n);
    // No return is needed: the loop tests ok_ and does not start.
    if (n > NetLimits::kMaxTableEntries) Fail("too many properties");
    for (uint16_t i = 0; i < n && ok_; ++i) {
        std::string key;
        Name(key);
        NetValue value;
        Value(value);
        if (!ok_) return;
        if (key.empty()) Fail("empty property key");
        if (!IsPropertyValue(value)) Fail("property value of a vector type");
        // emplace leaves an existing entry alone and reports false, which is how a repeated key is
        // noticed.
        if (!t.emplace(std::move(key), std::move(value)).second) Fail("duplicate property key");
    }
}

void WireReader::Args(NetArgs& a) {
    uint8_t n = 0;
    U8(n);
    if (n > NetLimits::kMaxArgs) Fail("too many arguments");
    for (uint8_t i = 0; i < n && ok_; ++i)
        Value(a.emplace_back());
}

void WireReader::NameList(std::vector<std::string>& names) {
    uint8_t n = 0;
    U8(n);
    if (n > NetLimits::kMaxNameList) Fail("name list too long");
    for (uint8_t i = 0; i < n && ok_; ++i)
        Name(names.emplace_back());
}

}  // namespace stel
