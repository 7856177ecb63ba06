#pragma once
// Looks at the screens as a player sees them and names what breaks their layout: a label whose text
// spills out of its box or runs into another label or a picture, a button outside its panel or on another
// button, anything off the screen, a drop-down list running off it, and a see-through pop-up over text.
// It reads what the root canvases of the loaded scenes draw now and changes nothing. Things hidden under
// an opaque picture do not count; a cover over the whole screen (a dialog's dimming veil, a screen's
// backdrop) sets what lies under it apart from what is drawn over it.
#include <string>
#include <vector>

namespace stel {

struct LayoutFault {
    std::string rule;     // what is wrong, e.g. "spills out of its box"
    std::string subject;  // the element at fault: its object's name and what it shows
    std::string other;    // the element it runs into; empty when there is none

    std::string ToString() const;
};

class LayoutCheck {
public:
    static constexpr const char* Spills = "spills out of its box";
    static constexpr const char* MeetsLabel = "runs into the label";
    static constexpr const char* MeetsPicture = "runs into the picture";
    static constexpr const char* SeeThrough = "shows through the see-through";
    static constexpr const char* OutsidePanel = "sticks out of its panel";
    static constexpr const char* OnButton = "lies on the button";
    static constexpr const char* OffScreen = "is cut off at the screen's edge";

    // The faults of what the loaded scenes show now, each pair once.
    static std::vector<LayoutFault> Run();
};

}  // namespace stel
