#include "engine/ui/RichText.h"

namespace stel::RichText {

std::string Escape(std::string_view text) {
    // Only '<' opens a tag; alone in a noparse span it is a character like any other.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '<') {
            out += c;
            continue;
        }
        out += kNoParse;
        out += '<';
        out += kNoParseEnd;
    }
    return out;
}

}  // namespace stel::RichText
