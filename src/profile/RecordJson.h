/*
 * Converts records to JSON and back by visiting their fields with ForEachMember. The type of a
 * field picks the overload of Value or Read; lists and nested records call back into the same
 * overloads. Reading passes one error string down the recursion: it stays empty while all goes
 * well, and the first message written keeps further fields from being read.
 */
#pragma once

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace stel {

// Any record with a ForEachMember as JSON: member names as keys, in member order. Reading is
// strict: every member must be there with its own type, and no other key may be.
class RecordJson {
public:
    template <class Record>
    static nlohmann::ordered_json ToJson(const Record& record) {
        // Starting from an object makes a record without members come out as {} and not as null.
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        ForEachMember(record, [&](const char* name, const auto& field) { out[name] = Value(field); });
        return out;
    }

    // Fills record from json; the first problem found, naming its member, when it does not fit.
    template <class Json, class Record>
    static std::optional<std::string> FromJson(const Json& json, Record& record) {
        std::string error;
        // Fields read before the problem are already overwritten, so after an error the record may
        // be partly filled.
        Read(json, record, "", error);
        return error.empty() ? std::nullopt : std::optional(error);
    }

private:
    static nlohmann::ordered_json Value(int32_t v) { return v; }
    static nlohmann::ordered_json Value(bool v) { return v; }
    static nlohmann::ordered_json Value(const std::string& v) { return v; }
    static nlohmann::ordered_json Value(const std::optional<std::string>& v) {
        return v ? nlohmann::ordered_json(*v) : nullptr;
    }
    // The shortest decimal that reads back as the same float.
    static nlohmann::ordered_json Value(float v) {
        // Going through text keeps the short form: 0.1f becomes 0.1, where a plain cast to double
        // would print 0.10000000149011612.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, v).ptr;
        return std::stod(std::string(text, end));
    }
    template <class T>
    static nlohmann::ordered_json Value(const std::vector<T>& list) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const T& element : list)
            out.push_back(Value(element));
        return out;
    }
    template <class Record>
    requires std::is_class_v<Record>
    static nlohmann::ordered_json Value(const Record& record) { return ToJson(record); }

    template <class Json, class Record>
    requires std::is_class_v<Record>
    static void Read(const Json& json, Record& record, const std::string& path, std::string& error) {
        if (!json.is_object()) return Fail(error, path, "expected an object");
        size_t known = 0;
        ForEachMember(record, [&](const char* name, auto& field) {
            // The visitor cannot be broken off, so once there is an error the remaining fields are
            // skipped here.
            if (!error.empty()) return;
            const auto it = json.find(name);
            // The path grows on the way down, as in list[2].ID, so a message names the exact
            // place.
            const std::string at = path.empty() ? name : path + "." + name;
            if (it == json.end()) return Fail(error, at, "missing");
            ++known;
            Read(*it, field, at, error);
        });
        // Each member has been found by now, so a differing count means extra keys. Only then are
        // the keys gone through, to name the first unknown one.
        if (error.empty() && known != json.size()) {
            for (auto it = json.begin(); it != json.end(); ++it) {
                const std::string& key = it.key();
                bool found = false;
                ForEachMember(record, [&](const char* name, auto&) { found = found || key == name; });
                if (!found) return Fail(error, path.empty() ? key : path + "." + key, "unknown member");
            }
        }
    }
    template <class Json>
    static void Read(const Json& json, int32_t& field, const std::string& path, std::string& error) {
        // A number written with a fraction, such as 3.0, is refused even when it is whole.
        if (!json.is_number_integer()) return Fail(error, path, "expected an integer");
        constexpr int64_t kMin = std::numeric_limits<int32_t>::min(),
                          kMax = std::numeric_limits<int32_t>::max();
        // Unsigned values are compared as unsigned: 18446744073709551615 read as int64 would turn
        // into -1 and pass the range test.
        const bool inRange =
            json.is_number_unsigned()
                ? json.template get<uint64_t>() <= static_cast<uint64_t>(kMax)
                : json.template get<int64_t>() >= kMin && json.template get<int64_t>() <= kMax;
        if (!inRange) return Fail(error, path, "out of the int32 range");
        field = static_cast<int32_t>(json.template get<int64_t>());
    }
    template <class Json>
    static void Read(const Json& json, float& field, const std::string& path, std::string& error) {
        if (!json.is_number()) return Fail(error, path, "expected a number");
        // Whole numbers are accepted as well, so 5 reads as 5.0.
        field = json.template get<float>();
    }
    template <class Json>
    static void Read(const Json& json, bool& field, const std::string& path, std::string& error) {
        if (!json.is_boolean()) return Fail(error, path, "expected true or false");
        field = json.template get<bool>();
    }
    template <class Json>
    static void Read(const Json& json, std::string& field, const std::string& path, std::string& error) {
        if (!json.is_string()) return Fail(error, path, "expected a string");
        field = json.template get<std::string>();
    }
    template <class Json>
    static void Read(const Json& json, std::optional<std::string>& field, const std::string& path,
                     std::string& error) {
        // Null is a value here and clears the field; a key that is absent altogether is still
        // reported as missing.
        if (json.is_null()) return field.reset();
        if (!json.is_string()) return Fail(error, path, "expected a string or null");
        field = json.template get<std::string>();
    }
    template <class Json, class T>
    static void Read(const Json& json, std::vector<T>& field, const std::string& path, std::string& error) {
        if (!json.is_array()) return Fail(error, path, "expected an array");
        // Old elements are replaced by defaults, one for each JSON element, before the loop fills
        // them in. An empty array therefore empties the list.
        field.assign(json.size(), T{});
        for (size_t i = 0; i < json.size() && error.empty(); ++i) {
            Read(json[i], field[i], path + "[" + std::to_string(i) + "]", error);
        }
    }

    static void Fail(std::string& error, const std::string& path, const char* what) {
        error = "member " + path + ": " + what;
    }
};

}  // namespace stel
