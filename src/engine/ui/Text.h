#pragma once
// A label. With rich text on, tags such as <color=#RRGGBB>...</color> and <b>...</b> style parts of it.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace stel {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
    // The text shrinks, down to resizeTextMinSize, until it fits its box (names of any length).
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
};

// Sets a label that a reference may have lost; does nothing once it is gone.
inline void SetTextIfAlive(const Ref<Text>& label, const std::string& value) {
    if (label) label->text = value;
}

// The same for words that came from outside the game (a player's name, a room's, an invitation): the
// label shows them as typed, and no tag in them is taken for markup.
inline void SetPlainTextIfAlive(const Ref<Text>& label, const std::string& value) {
    if (!label) return;
    label->supportRichText = false;
    label->text = value;
}

}  // namespace stel
