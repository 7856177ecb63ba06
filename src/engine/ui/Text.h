#pragma once
// A label. With rich text on, tags such as <color=#RRGGBB>...</color> and <b>...</b> style parts of it.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace stel {

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;
};

}  // namespace stel
