#pragma once
// One saved replay on the REPLAYS screen: the match, its outcome and date, and WATCH; a file the game
// cannot play shows why instead, with nothing to watch.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Button;
class Text;
struct SavedReplay;

class ReplayListRow : public MonoBehaviour {
public:
    Ref<Text> match;
    Ref<Text> outcome;
    Ref<Text> date;
    Ref<Button> watch;

    void Show(const SavedReplay& saved);
};

}  // namespace stel
