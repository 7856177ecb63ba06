// The replay file: what is written reads back the same, and a file cut short, edited, of another format
// or of another version of the game is refused with a text that says which.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "replay/ReplayCodec.h"
#include "tests/support/ReplaySample.h"
#include "tests/support/TempDataDir.h"

namespace stel::test {
namespace {

// Replays go through the encoder and back, and the bytes in between are cut, edited or extended.
// Decoding answers with either a replay or an error text, and the tests pin both the refusal and,
// where it is certain, the wording. Several checks could refuse the same file, so the wording also
// shows which of them comes first.
TEST(ReplayCodecTest, AReplayReadsBackAsItWasWritten) {
    Replay online = SampleReplay();
    // The second replay fills the fields a match against a rival uses, so their lists are not
    // empty. The accented name takes more bytes than it has letters in UTF-8, which a length
    // counted in letters would cut.
    online.kind = MatchKind::Versus;
    online.online = true;
    online.playerId = 1;
    online.rivalName = "Tomás";
    online.rivalShots = {{700, 8}, {1100, 0}};
    online.turns = {{420, 0, 1.25f, 203.0f}, {800, 1, 2.5f, 17.0f}};
    online.rivalFire = {{860, {1.0f, 1.6f, 0.2f}, {0.0f, 0.1f, 0.0f, 0.99f}}};
    for (const Replay& r : {SampleReplay(), online}) {
        const std::vector<uint8_t> bytes = ReplayCodec::Encode(r);
        const ReplayRead read = ReplayCodec::Decode(bytes);
        ASSERT_TRUE(read.replay) << read.error;
        EXPECT_EQ(*read.replay, r);
        EXPECT_LT(bytes.size(), 1024u) << "a few hundred bytes for a ladder level";
    }
}

TEST(ReplayCodecTest, EveryCutOfAReplayIsRefused) {
    const std::vector<uint8_t> bytes = ReplayCodec::Encode(SampleReplay());
    // Lengths run from the empty file to one byte short of the whole. Very short cuts may be
    // refused for another reason, so the exact text is checked just for the last one.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const ReplayRead read = ReplayCodec::Decode(std::span(bytes).first(length));
        EXPECT_FALSE(read.replay) << "cut at " << length;
        EXPECT_FALSE(read.error.empty());
    }
    EXPECT_EQ(ReplayCodec::Decode(std::span(bytes).first(bytes.size() - 1)).error,
              "This replay is cut short.");
}

TEST(ReplayCodecTest, EveryEditedByteIsRefused) {
    const std::vector<uint8_t> bytes = ReplayCodec::Encode(SampleReplay());
    // Bytes before 6 are left out because they lead to other refusals, such as the format number
    // at byte 4. From byte 10 on, the checksum has to be what catches the edit.
    for (size_t at = 6; at < bytes.size(); ++at) {
        std::vector<uint8_t> edited = bytes;
        // Flipping one bit changes the byte whatever it held: 0x00 becomes 0x20 and 0x20 becomes
        // 0x00.
        edited[at] ^= 0x20;
        const ReplayRead read = ReplayCodec::Decode(edited);
        EXPECT_FALSE(read.replay) << "byte " << at;
        if (at >= 10) {
            EXPECT_EQ(read.error, "This replay is damaged: its checksum does not match.") << at;
        }
    }
}

TEST(ReplayCodecTest, RefusalsSayWhatIsWrong) {
    std::vector<uint8_t> otherFormat = ReplayCodec::Encode(SampleReplay());
    otherFormat[4] = 7;
    Replay older = SampleReplay();
    // The version is changed before encoding, so the file is otherwise well formed and is refused
    // for its version alone.
    older.gameVersion = "0.9.4";
    std::vector<uint8_t> trailing = ReplayCodec::Encode(SampleReplay());
    trailing.push_back(0);
    // Both oversized files are one byte above the limit. This one doesn't begin like a replay and
    // is refused as foreign, while the one below keeps a real beginning and is refused for its
    // size.
    const std::vector<uint8_t> huge(ReplayCodec::kMaxBytes + 1, 'S');
    std::vector<uint8_t> tooLarge = ReplayCodec::Encode(SampleReplay());
    tooLarge.resize(ReplayCodec::kMaxBytes + 1);
    const std::string notOurs = "This is not a Stelmark replay.";
    const struct {
        std::vector<uint8_t> bytes;
        std::string error;
    } cases[] = {
        {{}, notOurs},
        {{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, notOurs},
        {huge, notOurs},
        {otherFormat, "This replay is in format 7; this game reads format 1."},
        {ReplayCodec::Encode(older), "This replay was recorded by Stelmark 0.9.4; this is Stelmark " +
                                         Application::version() + ", which cannot play it."},
        {trailing, "This replay has bytes after its end."},
        {tooLarge, "This replay is too large to be a Stelmark replay."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplayCodec::Decode(c.bytes).error, c.error);
}

TEST(ReplayCodecTest, AFileIsReadWholeAndAMissingOneSaysSo) {
    testing::TempDataDir dir;
    const std::string path = dir.path() + "/a.stelreplay";
    const std::vector<uint8_t> bytes = ReplayCodec::Encode(SampleReplay());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is read back.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const ReplayRead read = ReplayCodec::ReadFile(path);
    ASSERT_TRUE(read.replay) << read.error;
    EXPECT_EQ(*read.replay, SampleReplay());
    EXPECT_EQ(ReplayCodec::ReadFile(path + ".gone").error, "The replay " + path + ".gone cannot be read.");
}

}  // namespace
}  // namespace stel::test
