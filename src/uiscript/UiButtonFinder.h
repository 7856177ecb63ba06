#pragma once
// Finds, over the UI tree of the loaded scenes, the button a player would press for a label: the
// top-most visible button whose caption or own object name is the text (case aside), which takes input
// and which a press on its centre would reach, not covered by anything drawn above it. Toggles, input
// fields and drop-downs are pressed the same way.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace stel {

class Selectable;

class UiButtonFinder {
public:
    struct Result {
        Selectable* button = nullptr;  // null when no button can be pressed for the text
        Vector2 screen;                // its centre, in pixels from the lower left
        std::string refusal;           // why not, when button is null
    };

    static Result Find(const std::string& text);
    // The captions a player sees, in drawing order, without repeats.
    static std::vector<std::string> VisibleLabels();
    static bool LabelShown(const std::string& text);
};

}  // namespace stel
