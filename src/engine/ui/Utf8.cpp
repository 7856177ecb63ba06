/*
 * Finds character boundaries by skipping continuation bytes (10xxxxxx), without validating the
 * text.
 */
#include "engine/ui/Utf8.h"

namespace stel {

namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
}  // namespace

int Utf8::Length(std::string_view s) {
    int n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

// In "aéb" the é takes two bytes, so index 2 gives offset 3, and a cut there never splits a
// character.
std::size_t Utf8::Offset(std::string_view s, int index) {
    if (index <= 0) return 0;
    int seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        if (seen == index) return i;
        ++seen;
    }
    return s.size();
}

}  // namespace stel
