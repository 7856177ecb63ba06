#pragma once
// SAVE REPLAY on the game-over screen: keeps the replay of the match just played in the player's replays,
// once, and says so on the button ("SAVED"), or that it could not ("NOT SAVED", the reason logged).
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Button;
class Text;

class SaveReplayButton : public MonoBehaviour {
public:
    static constexpr const char* kCaption = "SAVE REPLAY";
    static constexpr const char* kSaved = "SAVED";
    static constexpr const char* kNotSaved = "NOT SAVED";

    Ref<Button> button;
    Ref<Text> caption;

    void OnEnable() override;
    void Save();
};

}  // namespace stel
