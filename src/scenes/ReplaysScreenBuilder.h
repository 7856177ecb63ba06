#pragma once
// The REPLAYS screen over the menu's panels: the saved replays in a scrolling list, newest first, each
// with WATCH, closed by its button or the back key. Opened from the main screen, and again on coming back
// from a replay watched.
#include "engine/core/Object.h"

namespace stel {

class GameObject;
struct MenuParts;

class ReplaysScreenBuilder {
public:
    static Ref<GameObject> Build(const MenuParts& parts);
};

}  // namespace stel
