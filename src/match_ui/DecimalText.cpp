/*
 * Turns floats into display text by working on the shortest decimal string rather than by
 * arithmetic, so rounding follows the digits a reader would see.
 */
#include "match_ui/DecimalText.h"

#include <charconv>
#include <cmath>

namespace stel {

namespace {

std::string ShortestFixed(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// Adds one unit to the last digit of a string of decimal digits, carrying to the left.
void IncrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '.') continue;
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Reached when each digit was a 9: 9.996 is cut to "9.99", carries to "0.00", becomes "10.00"
    // here and ends as "10".
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string DecimalText::Shortest(float value) {
    return value == 0.0f ? "0" : ShortestFixed(value);  // no "-0"
}

std::string DecimalText::UpToTwoDecimals(float value) {
    // Infinity and NaN come out as words, which have no digits to round or trim.
    if (!std::isfinite(value)) return ShortestFixed(value);
    std::string text = ShortestFixed(std::fabs(value));
    std::string::size_type dot = text.find('.');
    if (dot != std::string::npos && text.size() - dot - 1 > 2) {
        const bool roundUp = text[dot + 3] >= '5';
        text.resize(dot + 3);
        if (roundUp) IncrementDigits(text);
    }
    dot = text.find('.');
    if (dot != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.001 has become "0" by now and must not regain its sign.
    if (text == "0") return text;
    return value < 0.0f ? "-" + text : text;
}

}  // namespace stel
