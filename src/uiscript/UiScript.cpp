/*
 * Turns script text into a list of UiCommands, or into one error for the first bad line. Parse
 * skips blank and comment lines and gives each other line to ParseLine, which looks its first word
 * up in kCommands and calls that entry's parser with the rest. The parsers take a command whose
 * kind is already set, fill in the fields that kind uses and return it, or return a reason. The
 * reason gains the command word in ParseLine and the line number in Parse.
 */
#include "uiscript/UiScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "uiscript/UiText.h"

namespace stel {

namespace {

// Text may be written in double quotes, to keep spaces at its ends.
std::string Unquote(std::string_view s) {
    // The size test keeps a lone quote as text, since one character cannot be both the opening and
    // the closing quote. A pair with nothing between gives an empty string, which ParseText
    // refuses.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return std::string(s);
}

std::optional<float> Number(std::string_view word) {
    // strtof needs a terminated string, which a view does not promise, hence the copy.
    std::string s(word);
    char* end = nullptr;
    float value = std::strtof(s.c_str(), &end);
    // The whole word must be a number, so "1.5x" is refused, and so are "nan" and "inf", which
    // strtof would accept. Empty input needs its own test: there end equals the end of the string,
    // and it would pass as 0.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Splits at white space. The words are views into the caller's text and live no longer than it
// does.
std::vector<std::string_view> Words(std::string_view s) {
    std::vector<std::string_view> out;
    while (!(s = UiText::Trim(s)).empty()) {
        size_t end = 0;
        while (end < s.size() && !std::isspace(static_cast<unsigned char>(s[end])))
            ++end;
        out.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
    return out;
}

// One line's command, or the reason it is none.
struct LineResult {
    std::optional<UiCommand> command;
    std::string error;
};

LineResult Fail(std::string why) {
    return {std::nullopt, std::move(why)};
}

LineResult ParseText(UiCommand c, std::string_view rest, const char* what) {
    c.text = Unquote(rest);
    // Tested after unquoting, so a label of just two quotes counts as missing.
    if (c.text.empty()) return Fail(std::string("needs ") + what);
    return {c, {}};
}

// "hold TEXT SECONDS": the label is everything before the last word.
LineResult ParseHold(UiCommand c, std::string_view rest) {
    // For rest = "Play Now 1.5" the split is the space before 1.5, giving 1.5 seconds and the
    // label Play Now. Labels may therefore hold spaces without quotes.
    size_t split = rest.find_last_of(" \t");
    std::optional<float> seconds =
        split == std::string_view::npos ? std::nullopt : Number(rest.substr(split + 1));
    // A rest with no space has no seconds and returns here, so split is a real position below.
    if (!seconds || *seconds < 0.0f) return Fail("needs a label and a number of seconds");
    c.seconds = *seconds;
    return ParseText(c, UiText::Trim(rest.substr(0, split)), "a label and a number of seconds");
}

LineResult ParseWait(UiCommand c, std::string_view rest) {
    std::optional<float> seconds = Number(rest);
    if (!seconds || *seconds < 0.0f) return Fail("needs a number of seconds");
    c.seconds = *seconds;
    return {c, {}};
}

LineResult ParseKey(UiCommand c, std::string_view rest) {
    std::string name = UiText::Lower(rest);
    if (name == "back")
        c.key = UiCommand::KeyName::Back;
    else if (name == "enter")
        c.key = UiCommand::KeyName::Enter;
    else
        return Fail("needs back or enter");
    return {c, {}};
}

// Exactly count numbers, and nothing else, after the command.
std::optional<std::vector<float>> Numbers(std::string_view rest, size_t count) {
    std::vector<std::string_view> words = Words(rest);
    std::vector<float> v;
    // Words that are not numbers are left out of v, so both sizes are compared: "10 x 20" has
    // three words but two numbers and fails for a count of 2 as well as of 3.
    for (std::string_view w : words)
        if (auto n = Number(w)) v.push_back(*n);
    if (words.size() != count || v.size() != count) return std::nullopt;
    return v;
}

LineResult ParseDrag(UiCommand c, std::string_view rest) {
    auto v = Numbers(rest, 4);
    if (!v) return Fail("needs four numbers: X1 Y1 X2 Y2");
    c.from = {(*v)[0], (*v)[1]};
    c.to = {(*v)[2], (*v)[3]};
    return {c, {}};
}

// "press X Y", "release X Y": one point, kept in from (press) or to (release).
LineResult ParsePoint(UiCommand c, std::string_view rest) {
    auto v = Numbers(rest, 2);
    if (!v) return Fail("needs two numbers: X Y");
    (c.kind == UiCommand::Kind::Press ? c.from : c.to) = {(*v)[0], (*v)[1]};
    return {c, {}};
}

// "scroll X Y STEPS": steps of the wheel at a point, positive away from the player.
LineResult ParseScroll(UiCommand c, std::string_view rest) {
    auto v = Numbers(rest, 3);
    if (!v) return Fail("needs three numbers: X Y STEPS");
    c.from = {(*v)[0], (*v)[1]};
    c.steps = (*v)[2];
    return {c, {}};
}

LineResult ParseBare(UiCommand c, std::string_view rest) {
    if (!rest.empty()) return Fail("takes nothing after it");
    return {c, {}};
}

LineResult ParseAutoplay(UiCommand c, std::string_view rest) {
    // With no number given, skill stays empty and the runner picks its default.
    if (rest.empty()) return {c, {}};
    c.skill = Number(rest);
    if (!c.skill || *c.skill < 0.0f || *c.skill > 1.0f) return Fail("takes a skill from 0 to 1");
    return {c, {}};
}

LineResult ParseLabel(UiCommand c, std::string_view rest) {
    return ParseText(std::move(c), rest, "a label");
}
LineResult ParseTyped(UiCommand c, std::string_view rest) {
    return ParseText(std::move(c), rest, "the text to type");
}
LineResult ParseFile(UiCommand c, std::string_view rest) {
    return ParseText(std::move(c), rest, "a file name");
}

// One row of the command table: the word as typed in lower case, the kind it makes and the parser
// for what follows it.
struct CommandSyntax {
    const char* word;
    UiCommand::Kind kind;
    LineResult (*parse)(UiCommand, std::string_view);
};

// A new command needs a row here and a case in UiScriptRunner::Step. Press and release share
// ParsePoint, which tells them apart by the kind.
constexpr CommandSyntax kCommands[] = {
    {"click", UiCommand::Kind::Click, ParseLabel},
    {"expect", UiCommand::Kind::Expect, ParseLabel},
    {"hold", UiCommand::Kind::Hold, ParseHold},
    {"wait", UiCommand::Kind::Wait, ParseWait},
    {"type", UiCommand::Kind::Type, ParseTyped},
    {"key", UiCommand::Kind::Key, ParseKey},
    {"drag", UiCommand::Kind::Drag, ParseDrag},
    {"press", UiCommand::Kind::Press, ParsePoint},
    {"release", UiCommand::Kind::Release, ParsePoint},
    {"scroll", UiCommand::Kind::Scroll, ParseScroll},
    {"layout", UiCommand::Kind::Layout, ParseBare},
    {"autoplay", UiCommand::Kind::Autoplay, ParseAutoplay},
    {"screenshot", UiCommand::Kind::Screenshot, ParseFile},
};

LineResult ParseLine(std::string_view line) {
    // "Click  Play" gives the word click and the rest Play. With no space, split is npos: the word
    // is the whole line and rest is empty.
    size_t split = line.find_first_of(" \t");
    std::string word = UiText::Lower(line.substr(0, split));
    std::string_view rest =
        split == std::string_view::npos ? std::string_view{} : UiText::Trim(line.substr(split));
    for (const CommandSyntax& syntax : kCommands) {
        if (word != syntax.word) continue;
        UiCommand c;
        // Set before parsing, because ParsePoint reads it to choose between from and to.
        c.kind = syntax.kind;
        LineResult r = syntax.parse(std::move(c), rest);
        // Makes a full phrase of the reason, such as "wait needs a number of seconds".
        if (!r.command) r.error = word + " " + r.error;
        return r;
    }
    return Fail("unknown command '" + word + "'");
}

}  // namespace

UiScriptParseResult UiScriptParser::Parse(std::string_view text) {
    UiScript script;
    std::istringstream in{std::string(text)};
    std::string raw;
    // The count goes up in the loop header, so skipped lines are counted too and the numbers match
    // the file as an editor shows it.
    for (int number = 1; std::getline(in, raw); ++number) {
        std::string_view line = UiText::Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        LineResult r = ParseLine(line);
        // Commands read so far are dropped: a script with one bad line yields none, so it cannot
        // run halfway before the mistake shows.
        if (!r.command) return {std::nullopt, "line " + std::to_string(number) + ": " + r.error};
        r.command->line = number;
        // A copy, since line is a view into raw, which the next getline overwrites.
        r.command->source = std::string(line);
        script.commands.push_back(std::move(*r.command));
    }
    return {std::move(script), {}};
}

UiScriptParseResult UiScriptParser::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // An empty file sets the fail bit on text, not on file, so it still parses, to a script with
    // no commands.
    if (file) text << file.rdbuf();
    if (!file || file.bad()) return {std::nullopt, "cannot read " + path};
    return Parse(text.str());
}

}  // namespace stel
