#pragma once
// What a build bakes in (links, server address, ad identifiers...), from content/settings.json.
// STELMARK_<NAME> in the environment, with the name in upper snake case, overrides a setting, and a
// command-line override beats both.
#include <string>

namespace stel {

class Settings {
public:
    static std::string GetString(const std::string& name, const std::string& fallback = "");
    static double GetNumber(const std::string& name, double fallback = 0.0);
    static void Override(const std::string& name, const std::string& value);
    // Forgets overrides and the loaded file (tests).
    static void Reset();
    // "serverAddress" -> "STELMARK_SERVER_ADDRESS".
    static std::string EnvironmentName(const std::string& name);
};

}  // namespace stel
