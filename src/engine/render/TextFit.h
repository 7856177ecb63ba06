#pragma once
// Whether labels fit their boxes as the renderer lays them out: a word wider than its box, or more lines
// than its height holds, spills over.
#include <vector>

#include "engine/render/TextLayout.h"

namespace stel {

class GameObject;
class Text;

class TextFit {
public:
    // The style a label is drawn in, at that many screen pixels per canvas unit.
    static TextStyle StyleOf(const Text& text, float pixelsPerUnit);
    static bool Fits(const Text& text, float pixelsPerUnit);
    // The labels showing under root, on a canvas of that scale, whose text spills out of their boxes.
    static std::vector<const Text*> Overflowing(const GameObject& root, float pixelsPerUnit);
};

}  // namespace stel
