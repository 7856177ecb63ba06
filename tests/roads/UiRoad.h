#pragma once
// One whole road of the game as a test: a UI script from tests/roads/scripts played by the real game,
// headless, in a fresh data directory (optionally holding a given profile), and what it left behind:
// the exit status, the output, the saved profile read back with the game's own loader, the report.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "profile/PlayerDataSerializer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDataDir.h"

namespace stel::testing {

struct RoadResult {
    int status = -1;
    std::string output;
    std::optional<PlayerDataSerializeable> profile;  // the save file after the run
    nlohmann::json report;                           // {"matches": [...]}, null when none was written
};

class UiRoad {
public:
    explicit UiRoad(std::string script) : script_(std::move(script)) {}

    // The profile the run starts from, instead of a fresh one.
    UiRoad& WithProfile(const PlayerDataSerializeable& profile) {
        std::vector<uint8_t> bytes = PlayerDataSerializer::Serialize(profile);
        AtomicFile::Write(SaveFile(),
                          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return *this;
    }
    // More flags for the game (a match to start in, say).
    UiRoad& Flags(const std::string& flags) {
        flags_ += " " + flags;
        return *this;
    }

    RoadResult Run() const {
        const std::string report = data_.File("report.json");
        ProgramResult run = RunProgram(std::string(STELMARK_BIN) + " --headless --seed 7 --data-dir " +
                                       data_.path() + " --ui-script " + STELMARK_ROAD_SCRIPTS + "/" +
                                       script_ + " --report " + report + flags_);
        RoadResult result{run.status, run.output, {}, nullptr};
        if (auto bytes = AtomicFile::Read(SaveFile()))
            result.profile = PlayerDataSerializer::Deserialize(
                                 {reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()})
                                 .record;
        if (auto text = AtomicFile::Read(report))
            result.report = nlohmann::json::parse(*text, nullptr, false);
        return result;
    }

private:
    std::string SaveFile() const { return data_.File("GameStateqtr.Gd"); }

    std::string script_;
    std::string flags_;
    TempDataDir data_;
};

}  // namespace stel::testing
