#pragma once
// The REPLAYS screen of the menu: the player's saved replays, newest first, one row each from a hidden
// row template, each with WATCH; a hint when there are none yet.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class RectTransform;
class Text;

class ReplayListScreen : public MonoBehaviour {
public:
    static constexpr const char* kNoReplays =
        "No replays yet: SAVE REPLAY on a game-over screen keeps one here";

    Ref<RectTransform> content;  // the rows' column, inside the scroll view
    Ref<GameObject> rowTemplate;
    Ref<Text> emptyHint;
    float rowHeight = 110.0f;
    float rowSpacing = 16.0f;

    // The list is read afresh whenever the screen opens.
    void OnEnable() override;
    void Refresh();
};

}  // namespace stel
