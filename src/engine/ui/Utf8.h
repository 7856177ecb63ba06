#pragma once
// Reading, counting, cutting and upper-casing UTF-8 text by characters.
#include <cstdint>
#include <string>
#include <string_view>

namespace stel {

class Utf8 {
public:
    static int Length(std::string_view s);
    // The byte offset of character index (clamped to the end).
    static std::size_t Offset(std::string_view s, int index);
    // The first count characters.
    static std::string Prefix(std::string_view s, int count) {
        return std::string(s.substr(0, Offset(s, count)));
    }
    // The character that starts at byte i, moving i past it. A byte that starts no sequence reads as
    // itself; a sequence cut short by the end reads its missing bytes as zero.
    static std::uint32_t Decode(std::string_view s, std::size_t& i);
    static void Append(std::string& out, std::uint32_t codepoint);
    // Each letter with a capital in Unicode's simple case mapping becomes it (ë Ë, я Я; ß has none);
    // bytes that are not well-formed UTF-8 are kept as they are.
    static std::string Upper(std::string_view s);
};

}  // namespace stel
