#pragma once
// How a script compares what it asks for with what a label shows: rich-text tags and the spaces at
// the ends do not count, and neither does case.
#include <string>
#include <string_view>

namespace stel {

class Text;

class UiText {
public:
    // The label as a player reads it.
    static std::string Shown(const Text& label);
    static bool Same(std::string_view a, std::string_view b);
    static bool Contains(std::string_view haystack, std::string_view needle);
    static std::string Lower(std::string_view s);
    // s without the white space at its ends.
    static std::string_view Trim(std::string_view s);
};

}  // namespace stel
