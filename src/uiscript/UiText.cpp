/*
 * Compares text through trimmed, lower-cased copies, folding one byte at a time by the C locale.
 */
#include "uiscript/UiText.h"

#include <algorithm>
#include <cctype>

#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"

namespace stel {

std::string_view UiText::Trim(std::string_view s) {
    size_t first = s.find_first_not_of(" \t\r\n");
    // Blank input has no first character to cut from; substr would throw on npos.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

std::string UiText::Shown(const Text& label) {
    std::string text = label.supportRichText ? TextLayout::StripTags(label.text) : label.text;
    return std::string(Trim(text));
}

std::string UiText::Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool UiText::Same(std::string_view a, std::string_view b) {
    return Lower(Trim(a)) == Lower(Trim(b));
}

bool UiText::Contains(std::string_view haystack, std::string_view needle) {
    // A blank needle is found in every haystack.
    return Lower(haystack).find(Lower(Trim(needle))) != std::string::npos;
}

}  // namespace stel
