#pragma once
// The engine's key-value settings: int, float and string values by key, kept in the data directory in
// a file only the player's own user may read.
#include <string>

namespace stel {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the settings to disk atomically.
    static void Save();
    // Drops unsaved changes and reads the file again, as a restart of the program would.
    static void ReloadFromDisk();
    // The file the settings live in.
    static std::string FilePath();
};

}  // namespace stel
