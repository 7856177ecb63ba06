#pragma once
// One whole road of the game as a test: a UI script from tests/roads/scripts played by the real game,
// headless, in a fresh data directory (optionally with a changed profile), and what it left behind:
// the exit status, the output, the saved profile read back with the game's own loader, the report.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "profile/PlayerDataSerializer.h"
#include "tests/roads/SentEvent.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempDataDir.h"

namespace stel::testing {

struct RoadResult {
    int status = -1;
    std::string output;
    std::optional<PlayerDataSerializeable> profile;  // the save file after the run
    nlohmann::json report;                           // {"matches": [...]}, null when none was written
    nlohmann::json prefs;                            // the settings store's keys, null when none were saved
    std::vector<SentEvent> events;                   // what reached the two analytics sinks
};

// Rifle level 11 reached: versus, bottles and rush are all open.
inline void EveryModeOpen(PlayerDataSerializeable& p) {
    p.LastUnlockedLevel = 11;
}

class UiRoad {
public:
    explicit UiRoad(std::string script) : script_(std::move(script)) {}

    // The run starts from the profile a first start of the game makes, changed by change.
    UiRoad& WithProfile(const std::function<void(PlayerDataSerializeable&)>& change) {
        RunProgram(std::string(STELMARK_BIN) + " --headless --frames 2 --data-dir " + data_.path());
        std::optional<PlayerDataSerializeable> profile = ReadProfile();
        EXPECT_TRUE(profile) << "the first start saved no profile";
        if (!profile) return *this;
        change(*profile);
        std::vector<uint8_t> bytes = PlayerDataSerializer::Serialize(*profile);
        EXPECT_FALSE(AtomicFile::Write(
            SaveFile(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
        return *this;
    }
    // More flags for the game (a match to start in, say).
    UiRoad& Flags(const std::string& flags) {
        flags_ += " " + flags;
        return *this;
    }
    // The seed of the game's generator, when the road needs draws of its own.
    UiRoad& Seed(int seed) {
        seed_ = seed;
        return *this;
    }

    // The road's data directory, there until the road goes.
    std::string DataFile(const std::string& name) const { return data_.File(name); }

    RoadResult Run() const {
        const std::string report = data_.File("report.json");
        ProgramResult run = RunProgram(std::string(STELMARK_BIN) + " --headless --seed " + std::to_string(seed_) + " --data-dir " +
                                       data_.path() + " --ui-script " + STELMARK_ROAD_SCRIPTS + "/" +
                                       script_ + " --report " + report + flags_);
        RoadResult result{run.status, run.output, ReadProfile(), nullptr, nullptr, {}};
        if (auto text = AtomicFile::Read(report))
            result.report = nlohmann::json::parse(*text, nullptr, false);
        if (auto text = AtomicFile::Read(data_.File("prefs.json")))
            result.prefs = nlohmann::json::parse(*text, nullptr, false);
        result.events = SentEvent::ReadSinks(data_.path());
        return result;
    }

private:
    std::string SaveFile() const { return data_.File("GameStateqtr.Gd"); }
    std::optional<PlayerDataSerializeable> ReadProfile() const {
        std::optional<std::string> bytes = AtomicFile::Read(SaveFile());
        if (!bytes) return std::nullopt;
        return PlayerDataSerializer::Deserialize(
                   {reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()})
            .record;
    }

    std::string script_;
    std::string flags_;
    int seed_ = 7;
    TempDataDir data_;
};

}  // namespace stel::testing
