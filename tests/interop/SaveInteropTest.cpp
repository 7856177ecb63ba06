// Our save files against the .NET runtime's own binary formatter.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataController.h"
#include "profile/RecordJson.h"
#include "tests/interop/MonoInterop.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Numbers compare as the float or int32 they were saved as: the two sides print floats differently.
::testing::AssertionResult SameRecord(const nlohmann::json& ours, const nlohmann::json& theirs,
                                      const std::string& at = "") {
    // One float side is enough to choose this branch, since a whole float may be printed by the
    // other side as an integer. Narrowing both matters: 0.1f widened to double is not the double
    // parsed from "0.1", yet both give the same float. Unequal values fall through to the failure
    // at the end.
    if (ours.is_number_float() || theirs.is_number_float()) {
        if (theirs.is_number() && ours.is_number() && ours.get<float>() == theirs.get<float>())
            return ::testing::AssertionSuccess();
    } else if (ours.is_structured() && ours.type() == theirs.type() && ours.size() == theirs.size()) {
        // The sizes are already equal, so finding each of our keys on the other side also rules
        // out extra keys there.
        if (ours.is_object()) {
            for (auto it = ours.begin(); it != ours.end(); ++it) {
                if (!theirs.contains(it.key()))
                    return ::testing::AssertionFailure() << at << "." << it.key() << " missing";
                // The path grows with the recursion, so a failure names the exact member, such as
                // .playerName.
                auto inner = SameRecord(*it, theirs[it.key()], at + "." + it.key());
                if (!inner) return inner;
            }
        } else {
            for (size_t i = 0; i < ours.size(); ++i) {
                auto inner = SameRecord(ours[i], theirs[i], at + "[" + std::to_string(i) + "]");
                if (!inner) return inner;
            }
        }
        return ::testing::AssertionSuccess();
    } else if (ours == theirs) {
        return ::testing::AssertionSuccess();
    }
    // Containers of different type or size end here too, and are printed whole.
    return ::testing::AssertionFailure()
           << at << ": ours " << ours.dump() << ", the runtime's " << theirs.dump();
}

// Compiles the C# program once for the suite, while each test gets its own harness and catalogue.
// The static folder and program path stay empty when mono is missing; SetUp then decides between a
// skip and, in CI, a failure.
class SaveInteropTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!test::HaveMono()) return;
        // The process id keeps test processes running side by side out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("stelmark-interop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        exe_ = test::BuildInteropProgram(STELMARK_SOURCE_DIR, folder_.string());
    }
    static void TearDownTestSuite() {
        std::error_code ec;
        // The error code overload keeps a failed clean-up from throwing out of the teardown.
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

    void SetUp() override {
        if (!test::HaveMono()) {
            if (test::MonoRequired())
                FAIL() << "mcs and mono are required in CI (scripts/setup installs them)";
            GTEST_SKIP() << "mcs or mono not installed";
        }
        ASSERT_FALSE(exe_.empty()) << "SaveInterop.cs did not build";
        catalogueObject_ = GameObject::Create("PlayerData");
        ASSERT_TRUE(catalogueObject_->AddComponent<PlayerData>()->LoadCatalogue());
    }

    // The object stays inactive until both fields are set, so that the controller starts up with
    // its defaults in place. A save file meant to be loaded has to exist before this call.
    PlayerDataController& Start() {
        GameObject* object = GameObject::Create("PlayerDataController");
        object->SetActive(false);
        auto* store = object->AddComponent<PlayerDataController>();
        store->defaultPlayerDataObject = catalogueObject_;
        store->playerAwaterList.assign(4, nullptr);
        object->SetActive(true);
        return *store;
    }

    // Expects rather than asserts, because a fatal assertion cannot be used in a function that
    // returns a value. Output that does not parse gives a discarded value instead of an exception,
    // and SameRecord reports that as a mismatch.
    nlohmann::json RuntimeView(const std::string& file) {
        const test::CommandResult read = test::RunInterop(exe_, "read " + test::Quoted(file));
        EXPECT_EQ(read.status, 0) << "the runtime could not read " << file;
        return nlohmann::json::parse(read.output, nullptr, false);
    }

    // Has to match the name the controller uses, as the tests exchange files with it through this
    // path.
    std::string SaveFile() const { return game_.data.path() + "/GameStateqtr.Gd"; }

    static inline std::filesystem::path folder_;
    static inline std::string exe_;
    testing::Harness game_;
    GameObject* catalogueObject_ = nullptr;
};

TEST_F(SaveInteropTest, TheRuntimeReadsWhatOurStoreSaves) {
    PlayerDataController& store = Start();
    PlayerDataSerializeable& p = store.playerData;
    // Mixes characters of one, two and three bytes in UTF-8, so a length counted in characters
    // instead of bytes would show up.
    p.playerName = "Ma\u0142gorzata \u00e9\u00e8 \u72d9\u64ca\u624b";
    p.userId = "social-7781";
    p.StarsList[0] = 3;
    p.StarsList[1] = 2;
    p.PlayersList[7].isLocked = false;
    // Like the two floats below, this has no exact binary form, so it tests the comparison as
    // float.
    p.PlayersList[7].Accuracy = 61.05f;
    p.BestTime[1] = 0.1f;
    p.SensivityValue = 0.3333333f;
    store.Save();

    const nlohmann::json theirs = RuntimeView(SaveFile());
    // Stops here on unreadable output, before the lookup by key below needs an object.
    ASSERT_FALSE(theirs.is_discarded());
    EXPECT_TRUE(SameRecord(RecordJson::ToJson(p), theirs));
    EXPECT_EQ(theirs["playerName"], p.playerName);
}

TEST_F(SaveInteropTest, OurStoreLoadsAndUpgradesWhatTheRuntimeWrites) {
    // Written before Start, which loads it.
    ASSERT_EQ(test::RunInterop(exe_, "write " + test::Quoted(SaveFile())).status, 0);
    const PlayerDataSerializeable& p = Start().playerData;
    EXPECT_EQ(p.PlayerGold, 4321);
    EXPECT_EQ(p.playerName, "Zo\u00eb \u0141ukasz \u72d9\u64ca");
    EXPECT_FALSE(p.userId);
    ASSERT_EQ(p.PlayersList.size(), 12u);  // more than the catalogue: left as saved
    EXPECT_FLOAT_EQ(p.PlayersList[11].Health, 906.f);
    ASSERT_EQ(p.StarsListBottle.size(), 50u);  // padded from 30
    EXPECT_EQ(p.StarsListBottle[9], 2);
    // The first padded entry, as the saved ones end at index 29.
    EXPECT_EQ(p.StarsListBottle[30], 0);
    EXPECT_EQ(p.LastUnlockedLevelBottle, 1);  // repaired from 0
    EXPECT_EQ(p.currentSelectRushLevel, 1);
    EXPECT_EQ(p.LastUnlockedLevel, 12);

    // The upgraded record, saved by us, goes back to the runtime intact.
    PlayerDataController::Instance->Save();
    // p refers to the live record of the controller, so this compares what was just saved, padding
    // and repairs included.
    EXPECT_TRUE(SameRecord(RecordJson::ToJson(p), RuntimeView(SaveFile())));
}

}  // namespace
}  // namespace stel
