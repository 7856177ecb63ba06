// The saved replays: each kept in its own file under the data folder's replays, listed newest first, the
// oldest dropped past the setting's count, and a file the game cannot play listed with why.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Settings.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayLibrary.h"
#include "tests/support/ReplaySample.h"
#include "tests/support/TempDataDir.h"

namespace stel::test {
namespace {

Replay PlayedAt(double when, int level) {
    Replay r = SampleReplay();
    r.recordedAt = when;
    r.level = level;
    return r;
}

class ReplayLibraryTest : public ::testing::Test {
protected:
    // Overrides live in Settings, not in the fixture, so replaysKept=2 from one test would
    // otherwise still hold in the next.
    void TearDown() override { Settings::Reset(); }
    testing::TempDataDir data;
};

TEST_F(ReplayLibraryTest, SavedReplaysAreListedNewestFirstAndTheOldestGoPastTheCount) {
    Settings::Override("replaysKept", "2");
    // The times are 180, 60 and 120 seconds past 1.7e9. The third save makes three replays where
    // two may stay, so level 1, the earliest played, goes, though it was not the first saved.
    for (int level : {3, 1, 2})  // saved out of order: the time they were played orders them
        ASSERT_EQ(ReplayLibrary::Save(PlayedAt(1.7e9 + level * 60, level)).error, "");
    const std::vector<SavedReplay> list = ReplayLibrary::List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].replay->level, 3);
    EXPECT_EQ(list[1].replay->level, 2);
    // Counts the files on disk, so the dropped replay must be deleted and not merely left out of
    // the list.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ReplayLibrary::Folder()), {}), 2);
}

// Time and level are the same for both, so a file name built from these alone would let the second
// save overwrite the first.
TEST_F(ReplayLibraryTest, TwoReplaysOfOneSecondAreBothKept) {
    const ReplayLibrary::Saved first = ReplayLibrary::Save(PlayedAt(1.7e9, 1));
    const ReplayLibrary::Saved second = ReplayLibrary::Save(PlayedAt(1.7e9, 1));
    EXPECT_NE(first.path, second.path);
    EXPECT_EQ(ReplayLibrary::List().size(), 2u);
    EXPECT_EQ(first.path.rfind(data.path() + "/replays/", 0), 0u) << first.path;
}

TEST_F(ReplayLibraryTest, AFileTheGameCannotPlayIsListedWithWhy) {
    ASSERT_EQ(ReplayLibrary::Save(PlayedAt(1.7e9, 4)).error, "");
    // The unnamed stream closes at the end of the statement, so the junk is on disk before List
    // reads the folder. It is expected second for the 2001 in its name, although it was written
    // last.
    std::ofstream(ReplayLibrary::Folder() + "/2001-01-01_00-00-00_ladder_1" + ReplayLibrary::kExtension)
        << "junk";
    const std::vector<SavedReplay> list = ReplayLibrary::List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].replay);
    EXPECT_FALSE(list[1].replay);
    EXPECT_EQ(list[1].error, "This is not a Stelmark replay.");
}

TEST_F(ReplayLibraryTest, AReplayTooLongToReadBackIsNotWritten) {
    Replay endless = SampleReplay();
    endless.controls.assign(ReplayCodec::kMaxListEntries + 1, endless.controls.front());
    const ReplayLibrary::Saved saved = ReplayLibrary::Save(endless);
    EXPECT_TRUE(saved.path.empty());
    EXPECT_NE(saved.error.find("The replay could not be saved: This replay is malformed"), std::string::npos)
        << saved.error;
    // A file that cannot be played would still be listed with its error, so an empty list means
    // nothing was written.
    EXPECT_TRUE(ReplayLibrary::List().empty());
}

TEST_F(ReplayLibraryTest, AFolderThatCannotBeMadeSaysSo) {
    // A plain file holding the folder's name keeps a directory from being created there.
    std::ofstream(data.File("replays")) << "a file where the folder would be";
    const ReplayLibrary::Saved saved = ReplayLibrary::Save(SampleReplay());
    EXPECT_TRUE(saved.path.empty());
    EXPECT_NE(saved.error.find("The replays folder cannot be made"), std::string::npos) << saved.error;
}

}  // namespace
}  // namespace stel::test
