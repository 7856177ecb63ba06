/*
 * Walks UTF-8 byte by byte or sequence by sequence. Counting and offsets only look for bytes that
 * are not continuations, while upper-casing decodes each sequence, maps the code point and encodes
 * it again. Malformed input raises no error in any of them.
 */
#include "engine/ui/Utf8.h"

#include <locale.h>
#include <wctype.h>

namespace stel {

namespace {
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Unicode's case mapping as the C library knows it, whatever locale the game itself runs in; null
// where the system lacks it, and then only ASCII letters are raised.
locale_t UnicodeCase() {
    // Created on the first call and kept for the life of the program; a failed creation is kept as
    // well.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return locale;
}

std::uint32_t UpperCodepoint(std::uint32_t cp) {
    if (locale_t locale = UnicodeCase())
        return static_cast<std::uint32_t>(towupper_l(static_cast<wint_t>(cp), locale));
    return cp >= 'a' && cp <= 'z' ? cp - ('a' - 'A') : cp;
}
}  // namespace

int Utf8::Length(std::string_view s) {
    int n = 0;
    for (char c : s)
        if (!IsContinuation(c)) ++n;
    return n;
}

std::size_t Utf8::Offset(std::string_view s, int index) {
    if (index <= 0) return 0;
    int seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(s[i])) continue;
        // Tested before counting, so the result is the character's first byte: index 2 in "aëb"
        // gives 3, as ë takes two bytes.
        if (seen == index) return i;
        ++seen;
    }
    return s.size();
}

std::uint32_t Utf8::Decode(std::string_view s, std::size_t& i) {
    auto byte = [&](std::size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
    const unsigned c = byte(i);
    const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The mask drops the lead byte's length bits. For ë, bytes C3 AB, it leaves 3, and the loop
    // makes (3 << 6) | 0x2B = 0xEB.
    std::uint32_t cp = extra == 0 ? c : c & (0x3Fu >> extra);
    for (int k = 1; k <= extra; ++k)
        cp = (cp << 6) | (byte(i + k) & 0x3Fu);
    // Can pass the end when the sequence is cut short, so callers must test with < and not for
    // equality.
    i += 1 + extra;
    return cp;
}

void Utf8::Append(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Utf8::Upper(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::string encoded;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const std::uint32_t cp = Decode(s, i);
        // substr stops at the end of the text, so a cut-off sequence is shorter than its
        // re-encoding and is copied unchanged.
        const std::string_view bytes = s.substr(start, i - start);
        encoded.clear();
        Append(encoded, cp);
        // Only a character that reads back to its own bytes is well-formed enough to change.
        if (encoded == bytes)
            Append(out, UpperCodepoint(cp));
        else
            out += bytes;
    }
    return out;
}

}  // namespace stel
