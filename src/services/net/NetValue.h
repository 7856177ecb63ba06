#pragma once
// Values carried by properties, remote calls and state streams. Properties take bool, int, float and
// string; remote-call arguments and stream values also take a 3-vector and a rotation.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace stel {

struct NetVector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const NetVector3&) const = default;
};

struct NetQuaternion {
    float x = 0, y = 0, z = 0, w = 1;
    bool operator==(const NetQuaternion&) const = default;
};

using NetValue = std::variant<bool, int32_t, float, std::string, NetVector3, NetQuaternion>;
using PropertyTable = std::map<std::string, NetValue>;
using NetArgs = std::vector<NetValue>;

// Properties are limited to the four scalar kinds.
inline bool IsPropertyValue(const NetValue& v) {
    return std::holds_alternative<bool>(v) || std::holds_alternative<int32_t>(v) ||
           std::holds_alternative<float>(v) || std::holds_alternative<std::string>(v);
}

// The value under key when it exists and has type T.
template <class T>
std::optional<T> TryGet(const PropertyTable& table, const std::string& key) {
    auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

}  // namespace stel
