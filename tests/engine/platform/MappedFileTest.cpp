/*
 * Checks that a file opened through MappedFile shows exactly the bytes written to it, and that
 * Open gives null for an empty file, a missing one or a folder.
 */
#include "engine/platform/MappedFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/TempDataDir.h"

namespace stel {
namespace {

TEST(MappedFileTest, ShowsTheWholeFileAndNothingForAMissingOrEmptyOne) {
    testing::TempDataDir dir;
    const std::string path = dir.File("face.ttf");
    const std::string content = std::string(5000, 'x') + "end";
    // The temporary stream closes at the end of this statement, so the content is written out
    // before Open.
    std::ofstream(path, std::ios::binary) << content;
    const std::unique_ptr<MappedFile> file = MappedFile::Open(path);
    ASSERT_TRUE(file);
    EXPECT_EQ(std::string(file->bytes().begin(), file->bytes().end()), content);

    std::ofstream(dir.File("empty.ttf"), std::ios::binary);
    EXPECT_FALSE(MappedFile::Open(dir.File("empty.ttf")));
    EXPECT_FALSE(MappedFile::Open(dir.File("missing.ttf")));
    EXPECT_FALSE(MappedFile::Open(dir.path()));  // a folder is no file to read
}

}  // namespace
}  // namespace stel
