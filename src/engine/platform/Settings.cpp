/*
 * Resolves a named setting to text by trying the overrides, then the environment, then the
 * settings file, and GetNumber parses that text. The file is loaded at the first access and kept
 * until Reset.
 */
#include "engine/platform/Settings.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/platform/Content.h"

namespace stel {

namespace {
struct State {
    std::optional<nlohmann::json> file;
    std::map<std::string, std::string> overrides;
};

State& Get() {
    static State state;
    // A file that failed to load becomes an empty object, so it is not tried again at each lookup.
    if (!state.file) state.file = Content::Load("settings.json").value_or(nlohmann::json::object());
    return state;
}

std::optional<std::string> Lookup(const std::string& name) {
    State& s = Get();
    if (auto it = s.overrides.find(name); it != s.overrides.end()) return it->second;
    // A variable that is set but empty still counts and hides the file's value.
    if (const char* env = std::getenv(Settings::EnvironmentName(name).c_str())) return std::string(env);
    auto it = s.file->find(name);
    if (it == s.file->end()) return std::nullopt;
    // Strings come without their quotes; other kinds as JSON text, such as 5 as "5".
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

std::string Settings::EnvironmentName(const std::string& name) {
    std::string out = "STELMARK_";
    for (size_t i = 0; i < name.size(); ++i) {
        // isupper and toupper are undefined for negative values, which a plain char can hold.
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (std::isupper(c) && i > 0) out += '_';
        out += static_cast<char>(std::toupper(c));
    }
    return out;
}

std::string Settings::GetString(const std::string& name, const std::string& fallback) {
    return Lookup(name).value_or(fallback);
}

double Settings::GetNumber(const std::string& name, double fallback) {
    auto v = Lookup(name);
    if (!v) return fallback;
    char* end = nullptr;
    double d = std::strtod(v->c_str(), &end);
    // The whole text must be a number: "2.5" gives 2.5, while "12px" and "" give the fallback.
    return end && *end == '\0' && end != v->c_str() ? d : fallback;
}

void Settings::Override(const std::string& name, const std::string& value) {
    Get().overrides[name] = value;
}

void Settings::Reset() {
    Get().overrides.clear();
    Get().file.reset();
}

}  // namespace stel
