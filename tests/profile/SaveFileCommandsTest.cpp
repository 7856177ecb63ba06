/*
 * Runs the save file commands on files in a temporary directory and checks their return codes,
 * their messages and the files they leave. A sample profile is serialized to disk, dumped as JSON
 * and written back, which must give the same bytes. Damaged JSON and damaged files must return 1
 * with a message that names the problem. The output streams belong to the fixture, so text gathers
 * in them during a test unless it is cleared.
 */
#include "profile/SaveFileCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "profile/PlayerDataSerializer.h"
#include "profile/RecordJson.h"
#include "tests/profile/SampleProfile.h"
#include "tests/profile/TestFiles.h"
#include "tests/support/TempDataDir.h"

namespace stel {
namespace {

class SaveFileCommandsTest : public ::testing::Test {
protected:
    std::string File(const std::string& name) const { return data.File(name); }

    // Clears err first, so that each call's message can be examined alone.
    int Write(const std::string& path, const std::string& json) {
        std::istringstream in(json);
        err.str("");
        return SaveFileCommands::Write(path, in, err);
    }

    testing::TempDataDir data;
    std::ostringstream out, err;
};

TEST_F(SaveFileCommandsTest, DumpThenWriteGivesBackTheSameFile) {
    const PlayerDataSerializeable sample = test::SampleProfile();
    test::WriteBytes(File("a.Gd"), PlayerDataSerializer::Serialize(sample));
    ASSERT_EQ(SaveFileCommands::Dump(File("a.Gd"), out, err), 0) << err.str();

    const auto json = nlohmann::ordered_json::parse(out.str());
    // ordered_json keeps members in the order they were written, so the first and last keys below
    // test the dump's order; plain json would sort them by name.
    ASSERT_EQ(json.size(), 44u);
    EXPECT_EQ(json.begin().key(), "PlayerGold");
    EXPECT_EQ((--json.end()).key(), "isTapToBuildTutorialDone");
    EXPECT_EQ(json["playerName"], sample.playerName);
    EXPECT_EQ(json["SensivityValue"].dump(), "0.1");  // the float's own shortest form
    EXPECT_EQ(json["PlayersList"][0].begin().key(), "ID");

    ASSERT_EQ(Write(File("b.Gd"), out.str()), 0) << err.str();
    EXPECT_EQ(test::ReadBytes(File("b.Gd")), test::ReadBytes(File("a.Gd")));
}

TEST_F(SaveFileCommandsTest, RefusesBadInputWithOneLineAndWritesNothing) {
    nlohmann::ordered_json valid = RecordJson::ToJson(test::SampleProfile());
    // Each call changes a fresh copy of the valid profile, so a case has one fault and the message
    // can only be about that.
    const auto with = [&](const char* member, nlohmann::ordered_json value) {
        nlohmann::ordered_json changed = valid;
        changed[member] = std::move(value);
        return changed.dump();
    };
    nlohmann::ordered_json missing = valid;
    missing.erase("Rank");
    nlohmann::ordered_json badWeapon = valid;
    badWeapon["PlayersList"][1]["Range"] = "far";
    // Pairs of input and the text its message must contain. 4294967296 is 2^32, which would become
    // 0 if it were cut to 32 bits, so it has to be refused by range. Faults inside lists are
    // reported with a zero-based index.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{\"PlayerGold\": ", "not valid JSON"},
        {"[]", "expected an object"},
        {with("PlayerGold", "lots"), "member PlayerGold: expected an integer"},
        {with("PlayerGold", 1.5), "member PlayerGold: expected an integer"},
        {with("PlayerGold", 4294967296), "member PlayerGold: out of the int32 range"},
        {with("isSoundOn", 1), "member isSoundOn: expected true or false"},
        {with("playerName", nullptr), "member playerName: expected a string"},
        {with("StarsList", {1, "x"}), "member StarsList[1]: expected an integer"},
        {with("extra", 1), "member extra: unknown member"},
        {missing.dump(), "member Rank: missing"},
        {badWeapon.dump(), "member PlayersList[1].Range: expected a number"},
    };
    for (const auto& [json, error] : cases) {
        EXPECT_EQ(Write(File("x.Gd"), json), 1) << json;
        const std::string said = err.str();
        EXPECT_NE(said.find(error), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        // All cases share this path, so a file left by one would also fail the cases after it.
        EXPECT_FALSE(std::filesystem::exists(File("x.Gd")));
    }
    EXPECT_EQ(Write(File("x.Gd"), with("userId", nullptr)), 0)
        << err.str();  // the one member that may be null
}

TEST_F(SaveFileCommandsTest, CheckSaysWhetherTheGameWouldLoadTheFile) {
    test::WriteBytes(File("good.Gd"), PlayerDataSerializer::Serialize(test::SampleProfile()));
    EXPECT_EQ(SaveFileCommands::Check(File("good.Gd"), out, err), 0);
    EXPECT_NE(out.str().find("loads, 3 weapons, 2 environments"), std::string::npos) << out.str();

    std::vector<uint8_t> cut = test::ReadBytes(File("good.Gd"));
    // Only the tail is lost, so reading starts normally and fails when the bytes run out.
    cut.resize(cut.size() - 10);
    test::WriteBytes(File("cut.Gd"), cut);
    EXPECT_EQ(SaveFileCommands::Check(File("cut.Gd"), out, err), 1);
    EXPECT_NE(err.str().find("is not a profile: stream ends"), std::string::npos) << err.str();
    // A file that is absent gets a different message from one that is damaged, though both return
    // 1.
    EXPECT_EQ(SaveFileCommands::Check(File("none.Gd"), out, err), 1);
    EXPECT_NE(err.str().find("cannot read"), std::string::npos) << err.str();
    EXPECT_EQ(SaveFileCommands::Dump(File("cut.Gd"), out, err), 1);
}

}  // namespace
}  // namespace stel
