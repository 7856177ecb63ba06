#include <gtest/gtest.h>

#include <filesystem>

#include "profile/PlayerDataSerializer.h"
#include "tests/profile/TestFiles.h"

namespace stel {
namespace {

// Every input that once broke the reader (found by fuzz_nrbf, or built by hand against a known
// attack) is replayed here: the reader must answer, and anything it accepts must write back and
// read again to the same bytes.
TEST(RegressionReplay, EveryFileIsAnsweredSafely) {
    const auto folder = std::filesystem::path(STELMARK_SOURCE_DIR) / "tests/profile/regressions";
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".bin") continue;
        ++replayed;
        const PlayerDataReadResult read = PlayerDataSerializer::Deserialize(test::ReadBytes(entry.path()));
        if (!read.record) {
            EXPECT_FALSE(read.error.empty()) << entry.path().filename();
            continue;
        }
        const auto bytes = PlayerDataSerializer::Serialize(*read.record);
        const PlayerDataReadResult again = PlayerDataSerializer::Deserialize(bytes);
        ASSERT_TRUE(again.record) << entry.path().filename() << ": " << again.error;
        EXPECT_EQ(PlayerDataSerializer::Serialize(*again.record), bytes) << entry.path().filename();
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace stel
