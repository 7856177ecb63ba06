#pragma once
// The back key in a match, under every panel the match opens: it lowers a raised scope first, and with no
// aim up it presses the pause button it sits on; once the match is over it does nothing.
#include "match_ui/BackButton.h"

namespace stel {

class HudBackButton : public BackButton {
public:
    void OnBackPressed() override;
};

}  // namespace stel
