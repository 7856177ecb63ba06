/*
 * Checks that a write either replaces the whole file or leaves the old one as it was, going
 * through a temporary file beside it. Write returns an empty result on success and the reason on
 * failure, so ASSERT_FALSE means that the write worked.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/AtomicFile.h"
#include "tests/support/TempDataDir.h"

namespace stel {
namespace {

TEST(AtomicFileTest, ReplacesTheWholeFile) {
    testing::TempDataDir dir;
    std::string path = dir.File("save.bin");
    ASSERT_FALSE(AtomicFile::Write(path, std::string(1000, 'a')));
    // Much shorter than the first content, so any leftover tail would show.
    ASSERT_FALSE(AtomicFile::Write(path, "short"));
    EXPECT_EQ(AtomicFile::Read(path).value(), "short");
    EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPath(path)));
}

TEST(AtomicFileTest, FailedWriteReportsWhyAndKeepsTheOldFile) {
    testing::TempDataDir dir;
    std::string path = dir.File("save.bin");
    ASSERT_FALSE(AtomicFile::Write(path, "old"));
    std::filesystem::create_directory(AtomicFile::TempPath(path));  // the temporary file cannot be made
    auto failure = AtomicFile::Write(path, "new");
    ASSERT_TRUE(failure);
    // The message has to name the temporary path, where the failure happened.
    EXPECT_NE(failure->find("save.bin.tmp"), std::string::npos);
    EXPECT_EQ(AtomicFile::Read(path).value(), "old");
}

TEST(AtomicFileTest, MissingFileReadsAsNothing) {
    testing::TempDataDir dir;
    EXPECT_FALSE(AtomicFile::Read(dir.File("absent")));
}

}  // namespace
}  // namespace stel
