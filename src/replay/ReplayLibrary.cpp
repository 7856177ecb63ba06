/*
 * Keeps replays as files in one folder, with the time at the front of each name so that sorting by
 * name sorts by age. Saving encodes the replay, decodes the bytes again as a check, writes them
 * and then trims the folder to the number kept. Listing reads the files afresh from newest to
 * oldest and holds nothing in memory between calls.
 */
#include "replay/ReplayLibrary.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"
#include "replay/ReplayCodec.h"

namespace stel {

namespace fs = std::filesystem;

namespace {
// The replays' files, oldest first: their names start with the moment, in UTC, they were played.
std::vector<fs::path> Files() {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened, as before the first save, sets ec and gives an empty range,
    // so the list is empty.
    for (const auto& entry : fs::directory_iterator(ReplayLibrary::Folder(), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ReplayLibrary::kExtension)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
}  // namespace

std::string ReplayLibrary::Folder() {
    return Application::persistentDataPath() + "/" + kFolder;
}

int ReplayLibrary::Kept() {
    // At least one is kept even if the setting is 0 or negative, so trimming cannot empty the
    // folder.
    return std::max(1, static_cast<int>(Settings::GetNumber("replaysKept", kDefaultKept)));
}

std::string ReplayLibrary::FileNameFor(const Replay& replay) {
    const std::time_t when = static_cast<std::time_t>(replay.recordedAt);
    std::tm utc{};
    gmtime_r(&when, &utc);
    char stamp[32];
    // The fields are padded with zeros and run from year to second, so the order of the text is
    // the order of time.
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &utc);
    return std::string(stamp) + "_" + MatchSetup::NameOf(replay.kind) + "_" + std::to_string(replay.level);
}

ReplayLibrary::Saved ReplayLibrary::Save(const Replay& replay) {
    std::error_code ec;
    fs::create_directories(Folder(), ec);
    if (ec) return {{}, "The replays folder cannot be made: " + ec.message()};
    // Two replays of the same second take the next free name.
    const std::string base = Folder() + "/" + FileNameFor(replay);
    std::string path = base + kExtension;
    for (int n = 2; fs::exists(path, ec); ++n)
        path = base + "_" + std::to_string(n) + kExtension;
    const std::vector<uint8_t> bytes = ReplayCodec::Encode(replay);
    // A file the game could not read back would only fail later, on WATCH.
    if (const ReplayRead check = ReplayCodec::Decode(bytes); !check.replay) {
        Debug::LogError("The replay could not be saved: " + check.error);
        return {{}, "The replay could not be saved: " + check.error};
    }
    if (auto why = AtomicFile::Write(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) {
        Debug::LogError("The replay could not be saved: " + *why);
        return {{}, "The replay could not be saved: " + *why};
    }
    // Trimming waits until the new file is written, so a failed save costs no older replay.
    DropOldest();
    return {path, {}};
}

void ReplayLibrary::DropOldest() {
    std::vector<fs::path> files = Files();
    const size_t kept = static_cast<size_t>(Kept());
    std::error_code ec;
    // Adding kept to i avoids subtracting unsigned sizes, which would wrap with fewer files than
    // kept. With 23 files and 20 kept, 0, 1 and 2 go.
    for (size_t i = 0; i + kept < files.size(); ++i)
        fs::remove(files[i], ec);
}

std::vector<SavedReplay> ReplayLibrary::List() {
    std::vector<fs::path> files = Files();
    std::vector<SavedReplay> list;
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        ReplayRead read = ReplayCodec::ReadFile(it->string());
        list.push_back({it->string(), std::move(read.replay), std::move(read.error)});
    }
    return list;
}

}  // namespace stel
