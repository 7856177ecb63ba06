#pragma once
// The mode screen: four kinds of match, three of them behind locks until the player has come far enough,
// and a hidden control that opens everything on a test build.
#include "engine/core/MonoBehaviour.h"

namespace stel {

struct PlayerDataSerializeable;

class ModeSelectionMenu : public MonoBehaviour {
public:
    // Calls of the hidden control within one showing that must pass before it unlocks.
    static constexpr const char* UnlockThresholdSetting = "testUnlockClicks";

    Ref<GameObject> modeLock;          // over the versus button
    Ref<GameObject> modeLockFunmode;   // over the bottle button
    Ref<GameObject> modeLockRushmode;  // over the rush button
    float clickCount = 0.0f;

    void OnEnable() override;
    void SelectMode(int id);
    void ShowModeLockInfo();
    void OnTestBuildUnlockClick();

    static bool IsVersusLocked(const PlayerDataSerializeable& p);
    static bool IsBottleLocked(const PlayerDataSerializeable& p);
    static bool IsRushLocked(const PlayerDataSerializeable& p);

private:
    void RefreshLocks();
    void ShowAskedForInterstitial();
    void StartRush();
};

}  // namespace stel
