#pragma once
// One card of the versus strip: its level, entry fee and prize, and whether it can be played.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class Button;
struct PlayerDataSerializeable;

class MTLevelUIController : public MonoBehaviour {
public:
    int levelID = 1;
    Ref<GameObject> lockImage;
    Ref<Button> levelButton;
    Ref<GameObject> freeEntryBtn;
    Ref<Text> levelNoText;
    Ref<Text> prizeText;
    Ref<Text> feeText;
    PlayerDataSerializeable* playerData = nullptr;

    void OnEnable() override;
    void RefreshState();
};

}  // namespace stel
