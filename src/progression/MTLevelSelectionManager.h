#pragma once
// The versus strip: a card per level with its entry fee and prize; an affordable unlocked level starts a
// bot match, whose fee the lobby takes when the match starts.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class MainMenuManager;
class MTLevelUIController;
struct PlayerDataSerializeable;

class MTLevelSelectionManager : public MonoBehaviour {
public:
    static inline Ref<MTLevelSelectionManager> Instance;

    PlayerDataSerializeable* playerData = nullptr;
    Ref<MainMenuManager> menuManger;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;

    void onLevelClick(MTLevelUIController* card);
    void OnFreeEntryClick(MTLevelUIController* card);
    // After a successful video of free entry: the level starts with no fee.
    void UnlockLevel();
};

}  // namespace stel
