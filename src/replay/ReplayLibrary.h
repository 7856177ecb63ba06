#pragma once
// The replays the player saved, in the "replays" folder of the data folder: one file each, named by when
// and what was played, the newest kept up to the setting "replaysKept" (20 unless set) and the oldest
// dropped past it.
#include <optional>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace stel {

struct SavedReplay {
    std::string path;
    std::optional<Replay> replay;  // none when the file is refused
    std::string error;             // why it is refused
};

class ReplayLibrary {
public:
    static constexpr const char* kFolder = "replays";
    static constexpr const char* kExtension = ".stelreplay";
    static constexpr int kDefaultKept = 20;

    static std::string Folder();
    // The file it was saved to, or why it could not be.
    struct Saved {
        std::string path;
        std::string error;
    };
    static Saved Save(const Replay& replay);
    // Every saved replay, newest first; a file that cannot be played is listed with why.
    static std::vector<SavedReplay> List();
    static int Kept();

private:
    static std::string FileNameFor(const Replay& replay);
    static void DropOldest();
};

}  // namespace stel
