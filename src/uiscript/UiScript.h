#pragma once
// A UI script: plain text, one command a line, that plays the game through its screens the way a
// player would (click, expect, hold, wait, type, key, drag, press, release, scroll, autoplay, screenshot)
// and checks the layout of what shows (layout); # starts a comment.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace stel {

struct UiCommand {
    enum class Kind {
        Click, Expect, Hold, Wait, Type, Key, Drag, Press, Release, Scroll, Autoplay, Screenshot, Layout
    };
    enum class KeyName { Back, Enter };

    Kind kind = Kind::Wait;
    int line = 0;          // in the script, from 1
    std::string source;    // the line as written, for messages
    std::string text;      // the label, typed text or file
    float seconds = 0.0f;  // hold, wait
    KeyName key = KeyName::Back;
    Vector2 from, to;            // drag, scroll and press (from), release (to): pixels from the top left
    float steps = 0.0f;          // scroll: wheel steps, positive away from the player
    std::optional<float> skill;  // autoplay
};

struct UiScript {
    std::vector<UiCommand> commands;
};

struct UiScriptParseResult {
    std::optional<UiScript> script;
    std::string error;  // "line N: what is wrong", when script is empty
};

class UiScriptParser {
public:
    static UiScriptParseResult Parse(std::string_view text);
    // The file parsed; an unreadable file is an error like a bad line.
    static UiScriptParseResult Load(const std::string& path);
};

}  // namespace stel
