#pragma once
// The level grid of the rifle and bottle ladders: unlocked levels start their match, the one after the
// frontier can be opened by a rewarded video.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class LevelUIController;
class MainMenuManager;
struct PlayerDataSerializeable;

class LevelSelectionMenuManager : public MonoBehaviour {
public:
    static inline Ref<LevelSelectionMenuManager> Instance;

    PlayerDataSerializeable* playerData = nullptr;
    Ref<MainMenuManager> menuManger;
    std::vector<Ref<LevelUIController>> levelsList;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;

    void onLevelClick(LevelUIController* button);
    void UnlockLevelButtonClik();
    // After a successful video: the next level opens; it is not started.
    void UnlockLevel();

private:
    int32_t& Frontier();
    int32_t& Selection();
};

}  // namespace stel
