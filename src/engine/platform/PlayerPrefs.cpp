/*
 * Keeps the settings as one JSON object in memory, and every access goes through Current, which
 * loads the file when the stored path differs from the wanted one. Setters and deletions change
 * memory only; Save writes the whole object out. Changing the data directory therefore switches to
 * another file and drops what was not saved.
 */
#include "engine/platform/PlayerPrefs.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"

namespace stel {

namespace {
// Values keep their kind: a float key read as an int gives the default, as players' stores do.
struct Store {
    std::string path;  // the file the values came from
    nlohmann::json values = nlohmann::json::object();
    bool dirty = false;
};

// The next Save replaces the settings file, so its bytes are copied aside first. The number rises
// until a name is free (.unreadable, .unreadable.1, .unreadable.2), which keeps earlier copies.
void KeepUnreadable(const std::string& path) {
    std::string copy = path + ".unreadable";
    for (int n = 1; std::filesystem::exists(copy); ++n)
        copy = path + ".unreadable." + std::to_string(n);
    std::error_code ec;
    std::filesystem::copy_file(path, copy, ec);
    Debug::LogWarning("Settings file " + path + " could not be read; kept it as " + copy);
}

// Hands out the store without loading it, so ReloadFromDisk can mark it stale.
Store& Storage() {
    static Store store;
    return store;
}

Store& Current() {
    Store& store = Storage();
    std::string path = PlayerPrefs::FilePath();
    if (store.path != path) {
        store = Store{path};
        // A missing file simply leaves the store empty; only text that was read but is no JSON
        // object is kept aside.
        if (auto text = AtomicFile::Read(path)) {
            auto parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object())
                store.values = std::move(parsed);
            else
                KeepUnreadable(path);
        }
    }
    return store;
}

template <typename T>
T Get(const std::string& key, const T& fallback, bool (nlohmann::json::*is)() const) {
    auto& v = Current().values;
    auto it = v.find(key);
    // The kind is tested before the conversion, which would otherwise turn a stored 2.7 into the
    // int 2.
    return it != v.end() && ((*it).*is)() ? it->get<T>() : fallback;
}

template <typename T>
void Set(const std::string& key, const T& value) {
    auto& s = Current();
    s.values[key] = value;
    s.dirty = true;
}
}  // namespace

void PlayerPrefs::ReloadFromDisk() {
    // FilePath is never empty, so the cleared path cannot match and the next access loads the
    // file.
    Storage().path.clear();
}

std::string PlayerPrefs::FilePath() {
    return Application::persistentDataPath() + "/prefs.json";
}

int PlayerPrefs::GetInt(const std::string& key, int d) {
    return Get<int>(key, d, &nlohmann::json::is_number_integer);
}
float PlayerPrefs::GetFloat(const std::string& key, float d) {
    return Get<float>(key, d, &nlohmann::json::is_number_float);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
    return Get<std::string>(key, d, &nlohmann::json::is_string);
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // Widening to double is exact, so GetFloat returns the same finite value. 3.0 is written as
    // "3.0" and is still a float after a reload.
    Set(key, static_cast<double>(value));
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Current().values.contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    auto& s = Current();
    s.dirty |= s.values.erase(key) > 0;
}

void PlayerPrefs::DeleteAll() {
    auto& s = Current();
    s.values = nlohmann::json::object();
    s.dirty = true;
}

void PlayerPrefs::Save() {
    auto& s = Current();
    // Owner only: the game services account's secret is one of the values.
    if (auto failure = AtomicFile::Write(s.path, s.values.dump(1), true)) {
        Debug::LogError("Settings not saved: " + *failure);
        return;
    }
    s.dirty = false;
}

}  // namespace stel
