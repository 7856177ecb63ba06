#pragma once
// The match HUD as the layout checks see it, written as JSON in canvas units (origin at the lower left):
// the canvas, the middle kept clear, each panel showing, where the target's centre shows through the
// camera on top (null when it is off the screen), and the labels whose text spills out of their boxes.
#include <string>

namespace stel {

class HudReport {
public:
    // False when no match HUD is up or the file cannot be written.
    static bool Write(const std::string& path);
};

}  // namespace stel
