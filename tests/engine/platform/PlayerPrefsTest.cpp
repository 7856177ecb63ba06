/*
 * Checks what stored preferences keep across a restart, and what happens when the file or its
 * temporary neighbour is damaged. Each test first creates a TempDataDir and then works through the
 * static PlayerPrefs calls, which share one set of values in memory. Changes reach the disk at
 * Save, and Restart makes the following reads depend on the file alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/support/TempDataDir.h"

namespace stel {
namespace {

// Forgets the in-memory values, as a restart of the program does.
void Restart() {
    PlayerPrefs::ReloadFromDisk();
}

TEST(PlayerPrefsTest, ValuesSurviveARestartWithTheirKinds) {
    testing::TempDataDir dir;
    PlayerPrefs::SetInt("MissionSet", 2);
    PlayerPrefs::SetFloat("Volume", 0.5f);
    // The non-ASCII letter checks that text comes back from the file unchanged.
    PlayerPrefs::SetString("Name", "Zoë");
    PlayerPrefs::Save();
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("MissionSet"), 2);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Zoë");
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), -1);  // a float is not an int
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 9), 9);
}

TEST(PlayerPrefsTest, TheFileIsReadableByItsOwnerAlone) {
    testing::TempDataDir dir;
    PlayerPrefs::SetString("AccountSecret", "s3cret");
    PlayerPrefs::Save();
    const auto permissions = std::filesystem::status(PlayerPrefs::FilePath()).permissions();
    // Masking with perms::all keeps the owner, group and other bits and drops special ones such as
    // set-user-ID. What remains must be exactly read and write for the owner.
    EXPECT_EQ(permissions & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(PlayerPrefsTest, UnsavedChangesAreLostAndDeletionsPersist) {
    testing::TempDataDir dir;
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::SetInt("c", 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    // Writes the removal of a and the new c together; d is set after it and so is lost at the
    // restart.
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("d", 4);  // never saved
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));
    EXPECT_FALSE(PlayerPrefs::HasKey("d"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST(PlayerPrefsTest, WriteInterruptedBeforeTheRenameLeavesThePreviousFileWhole) {
    testing::TempDataDir dir;
    PlayerPrefs::SetInt("gold", 500);
    PlayerPrefs::Save();
    // A crash after the temporary file was half written.
    std::ofstream(AtomicFile::TempPath(PlayerPrefs::FilePath())) << "{\"gold\": 9";
    // The reload must read the real file and pay no attention to the half-written one beside it.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 500);
    PlayerPrefs::SetInt("gold", 600);
    PlayerPrefs::Save();  // the stale temporary file does not get in the way
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), 600);
}

TEST(PlayerPrefsTest, UnreadableFileIsKeptAsideNotLost) {
    testing::TempDataDir dir;
    // Written before the reload, so loading meets text that it cannot parse. The store then starts
    // empty, and the old content stays available under a name with an added suffix.
    std::ofstream(PlayerPrefs::FilePath()) << "not json";
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
    EXPECT_EQ(AtomicFile::Read(PlayerPrefs::FilePath() + ".unreadable").value_or(""), "not json");
}

}  // namespace
}  // namespace stel
