#include "services/net/NetValidation.h"

#include "services/net/NetLimits.h"

namespace stel::NetValidation {
namespace {

bool HasControlCharacter(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7f) return true;
    return false;
}

std::string CheckValue(const NetValue& value) {
    const auto* s = std::get_if<std::string>(&value);
    if (s && s->size() > NetLimits::kMaxValueLength) return "string value too long";
    return {};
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

std::string CutAtCharacter(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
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
