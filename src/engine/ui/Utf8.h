#pragma once
// Counting and cutting UTF-8 text by characters, for text entry.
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
};

}  // namespace stel
