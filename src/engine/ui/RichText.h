#pragma once
// The markup of a label with rich text on (Text::supportRichText): <b>, <i>, <color=...>, <size=...>,
// and <noparse>...</noparse>, inside which nothing is a tag. TextLayout reads it.
#include <string>
#include <string_view>

namespace stel::RichText {

inline constexpr std::string_view kNoParse = "<noparse>";
inline constexpr std::string_view kNoParseEnd = "</noparse>";

// Words that show exactly as written inside the game's own markup, whatever tags they hold: for a
// player's name or words put into a line that styles them.
std::string Escape(std::string_view text);

}  // namespace stel::RichText
