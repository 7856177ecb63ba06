#pragma once
// The way into the island scene, from the main menu or from a match's results once the rifle ladder
// has reached level 3. A results-screen entry pays 250 gold and moves the ladder on a level.
#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Button;
class GameObject;
struct PlayerDataSerializeable;

class SCIslandUIController : public MonoBehaviour {
public:
    static constexpr int kResultsReward = 250;
    static constexpr float kLoadDelay = 2.0f;

    Ref<GameObject> tapToBuildMain;
    Ref<GameObject> tutorialBg;
    Ref<GameObject> tutorialObjects;
    Ref<Button> btnTapToBuild;
    std::function<void()> showLoading;  // the match's loading cover, or the menu's loading overlay
    int unlockedLevels = 3;
    bool tutorialDone = false;
    // Past the last ladder level the results entry sends the player to the mode screen instead; the
    // scene wires how the menu is asked for it.
    std::function<void()> returnToModeSelection;

    void Start() override;
    void OnTapToBuild();

private:
    bool entered_ = false;  // a second tap while the island loads pays nothing more
};

}  // namespace stel
