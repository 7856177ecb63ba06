/*
 * Measures names, property tables and argument lists against NetLimits. The container checks test
 * the count first, then pass each element to CheckName or CheckValue and hand back the first
 * reason found. The UTF-8 functions work on bytes: one walks the text a character at a time
 * through LeadOf, the other backs up from a cut. No state is kept between calls.
 */
#include "services/net/NetValidation.h"

#include "services/net/NetLimits.h"

namespace stel::NetValidation {
namespace {

// The unsigned type matters: as a signed char, a byte of a multi-byte character such as 0xC3 would
// be negative and count as below 0x20.
bool HasControlCharacter(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

// The length is in bytes. get_if yields null for the other kinds, so those pass.
std::string CheckValue(const NetValue& value) {
    const auto* s = std::get_if<std::string>(&value);
    if (s && s->size() > NetLimits::kMaxValueLength) return "string value too long";
    return {};
}

// A UTF-8 character's length from its first byte (0: no character starts so), and the range its second
// byte must fall in; the bytes after it are 0x80 to 0xBF.
struct Utf8Lead {
    size_t length;
    unsigned char low, high;
};

Utf8Lead LeadOf(unsigned char b) {
    if (b < 0x80) return {1, 0, 0};
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF};
    if (b == 0xE0) return {3, 0xA0, 0xBF};  // not an overlong form
    if (b == 0xED) return {3, 0x80, 0x9F};  // not a surrogate
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF};
    if (b == 0xF0) return {4, 0x90, 0xBF};  // not an overlong form
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF};
    if (b == 0xF4) return {4, 0x80, 0x8F};  // nothing above U+10FFFF
    return {0, 0, 0};
}

}  // namespace

std::string CheckName(const std::string& name, const char* what) {
    if (name.size() > NetLimits::kMaxNameLength) return std::string(what) + " too long";
    if (HasControlCharacter(name)) return std::string(what) + " has control characters";
    return {};
}

std::string CheckTable(const PropertyTable& table) {
    if (table.size() > NetLimits::kMaxTableEntries) return "too many properties";
    for (const auto& [key, value] : table) {
        if (key.empty()) return "empty property key";
        if (auto why = CheckName(key, "property key"); !why.empty()) return why;
        if (!IsPropertyValue(value)) return "property value of a vector type";
        if (auto why = CheckValue(value); !why.empty()) return why;
    }
    return {};
}

std::string CheckArgs(const NetArgs& args) {
    if (args.size() > NetLimits::kMaxArgs) return "too many arguments";
    for (const NetValue& v : args)
        if (auto why = CheckValue(v); !why.empty()) return why;
    return {};
}

bool IsUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const Utf8Lead lead = LeadOf(static_cast<unsigned char>(text[i]));
        // A character cut off by the end of the text fails here, before the loop below could read
        // past it.
        if (lead.length == 0 || i + lead.length > text.size()) return false;
        for (size_t k = 1; k < lead.length; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            // Just the second byte has a narrowed range: E0 80 80 fails since 0x80 is below 0xA0,
            // while E2 82 AC passes.
            if (c < (k == 1 ? lead.low : 0x80) || c > (k == 1 ? lead.high : 0xBF)) return false;
        }
        i += lead.length;
    }
    return true;
}

std::string CutAtCharacter(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // Example: C3 A9 is one character, so a limit of 1 finds A9 at the cut, backs off to 0 and
    // returns an empty string.
    size_t end = maxBytes;
    // Back off the continuation bytes (10xxxxxx) of a character the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string CheckNameList(const std::vector<std::string>& names, const char* what) {
    if (names.size() > NetLimits::kMaxNameList) return std::string("too many ") + what;
    for (const std::string& n : names)
        if (auto why = CheckName(n, what); !why.empty()) return why;
    return {};
}

}  // namespace stel::NetValidation
