/*
 * Pins down the text form of a UI script: which words make up a command, which fields of the
 * parsed UiCommand they fill, and how a bad line is reported. Good lines go singly through
 * ParseOne, so a test can look straight at the command. Numbering, errors and file loading are
 * checked on the whole UiScriptParseResult, which carries a script or an error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempDataDir.h"
#include "uiscript/UiScript.h"

namespace stel {
namespace {

using K = UiCommand::Kind;

// Hands back a default command when parsing failed or gave other than one command, so the caller's
// field checks still have something to compare. EXPECT is used because an ASSERT cannot leave a
// function that returns a value.
UiCommand ParseOne(const std::string& line) {
    UiScriptParseResult r = UiScriptParser::Parse(line);
    EXPECT_TRUE(r.script) << line << ": " << r.error;
    if (!r.script || r.script->commands.size() != 1) return {};
    return r.script->commands.front();
}

TEST(UiScriptParserTest, EachCommandKeepsWhatItNeeds) {
    UiCommand c = ParseOne("click NO THANKS");
    EXPECT_EQ(c.kind, K::Click);
    EXPECT_EQ(c.text, "NO THANKS");

    // Blanks around the quotes go, those inside stay: two before LEVEL and one after COMPLETE. The
    // command word may be in capitals.
    c = ParseOne("  EXPECT \"  LEVEL COMPLETE \"  ");
    EXPECT_EQ(c.kind, K::Expect);
    EXPECT_EQ(c.text, "  LEVEL COMPLETE ");

    // The last word is the time and what stands before it is the label, so a label may hold spaces
    // without quotes.
    c = ParseOne("hold DOUBLE IT 1.5");
    EXPECT_EQ(c.kind, K::Hold);
    EXPECT_EQ(c.text, "DOUBLE IT");
    EXPECT_FLOAT_EQ(c.seconds, 1.5f);

    c = ParseOne("wait 0.25");
    EXPECT_EQ(c.kind, K::Wait);
    EXPECT_FLOAT_EQ(c.seconds, 0.25f);

    c = ParseOne("type Ann Lee");
    EXPECT_EQ(c.kind, K::Type);
    EXPECT_EQ(c.text, "Ann Lee");

    EXPECT_EQ(ParseOne("key back").key, UiCommand::KeyName::Back);
    EXPECT_EQ(ParseOne("key Enter").key, UiCommand::KeyName::Enter);

    c = ParseOne("drag 10 20 300.5 40");
    EXPECT_EQ(c.kind, K::Drag);
    EXPECT_EQ(c.from, (Vector2{10, 20}));
    EXPECT_EQ(c.to, (Vector2{300.5f, 40}));

    c = ParseOne("press 640 360");
    EXPECT_EQ(c.kind, K::Press);
    EXPECT_EQ(c.from, (Vector2{640, 360}));
    c = ParseOne("release 113.5 620");
    EXPECT_EQ(c.kind, K::Release);
    EXPECT_EQ(c.to, (Vector2{113.5f, 620}));

    c = ParseOne("scroll 640 400 -3");
    EXPECT_EQ(c.kind, K::Scroll);
    EXPECT_EQ(c.from, (Vector2{640, 400}));
    EXPECT_FLOAT_EQ(c.steps, -3.0f);

    EXPECT_EQ(ParseOne("layout").kind, K::Layout);

    EXPECT_FALSE(ParseOne("autoplay").skill);
    // The -1 makes a missing skill fail the comparison instead of reading an empty optional.
    EXPECT_FLOAT_EQ(ParseOne("autoplay 0.8").skill.value_or(-1), 0.8f);

    c = ParseOne("screenshot menu.png");
    EXPECT_EQ(c.kind, K::Screenshot);
    EXPECT_EQ(c.text, "menu.png");
}

TEST(UiScriptParserTest, CommentsAndBlankLinesAreSkippedAndLinesKeepTheirNumbers) {
    UiScriptParseResult r = UiScriptParser::Parse("# the road\n\nclick PLAY\n   # indented note\r\nwait 1\n");
    ASSERT_TRUE(r.script) << r.error;
    ASSERT_EQ(r.script->commands.size(), 2u);
    EXPECT_EQ(r.script->commands[0].line, 3);
    EXPECT_EQ(r.script->commands[0].source, "click PLAY");
    EXPECT_EQ(r.script->commands[1].line, 5);
}

struct BadLine {
    const char* script;
    const char* error;
};

class UiScriptParserErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(UiScriptParserErrors, NameTheLineAndWhatIsWrong) {
    UiScriptParseResult r = UiScriptParser::Parse(GetParam().script);
    EXPECT_FALSE(r.script);
    // The whole message is compared, so a change of wording in the parser must be made in the
    // table below as well.
    EXPECT_EQ(r.error, GetParam().error);
}

// For hold, PLAY alone lacks the time, 2 alone lacks the label and -1 is refused as a time; one
// message serves the three. In "wait 2s" the trailing letter spoils the number rather than being
// dropped.
INSTANTIATE_TEST_SUITE_P(
    Lines, UiScriptParserErrors,
    ::testing::Values(BadLine{"clik PLAY", "line 1: unknown command 'clik'"},
                      BadLine{"click PLAY\nclick", "line 2: click needs a label"},
                      BadLine{"expect \"\"", "line 1: expect needs a label"},
                      BadLine{"hold PLAY", "line 1: hold needs a label and a number of seconds"},
                      BadLine{"hold 2", "line 1: hold needs a label and a number of seconds"},
                      BadLine{"hold PLAY -1", "line 1: hold needs a label and a number of seconds"},
                      BadLine{"wait soon", "line 1: wait needs a number of seconds"},
                      BadLine{"wait 2s", "line 1: wait needs a number of seconds"},
                      BadLine{"wait -1", "line 1: wait needs a number of seconds"},
                      BadLine{"key space", "line 1: key needs back or enter"},
                      BadLine{"drag 1 2 3", "line 1: drag needs four numbers: X1 Y1 X2 Y2"},
                      BadLine{"drag 1 2 3 x", "line 1: drag needs four numbers: X1 Y1 X2 Y2"},
                      BadLine{"drag 1 2 3 4 5", "line 1: drag needs four numbers: X1 Y1 X2 Y2"},
                      BadLine{"press 1", "line 1: press needs two numbers: X Y"},
                      BadLine{"release 1 2 3", "line 1: release needs two numbers: X Y"},
                      BadLine{"release here", "line 1: release needs two numbers: X Y"},
                      BadLine{"scroll 1 2", "line 1: scroll needs three numbers: X Y STEPS"},
                      BadLine{"layout now", "line 1: layout takes nothing after it"},
                      BadLine{"autoplay 1.5", "line 1: autoplay takes a skill from 0 to 1"},
                      BadLine{"type", "line 1: type needs the text to type"},
                      BadLine{"screenshot", "line 1: screenshot needs a file name"}));

TEST(UiScriptParserTest, LoadReadsAFileAndRefusesOneThatIsNotThere) {
    testing::TempDataDir dir;
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // Load opens the file.
    std::ofstream(dir.File("road.ui")) << "click PLAY\n";
    UiScriptParseResult r = UiScriptParser::Load(dir.File("road.ui"));
    ASSERT_TRUE(r.script) << r.error;
    EXPECT_EQ(r.script->commands.size(), 1u);

    r = UiScriptParser::Load(dir.File("missing.ui"));
    EXPECT_FALSE(r.script);
    EXPECT_EQ(r.error, "cannot read " + dir.File("missing.ui"));
}

}  // namespace
}  // namespace stel
