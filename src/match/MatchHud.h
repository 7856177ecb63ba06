#pragma once
// What the match tells its HUD, and the little it reads back from it. The HUD sits above the match and
// implements this, so the match never names a HUD class.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class MatchHud : public MonoBehaviour {
public:
    // The HUD of the current match scene; each match scene replaces it.
    static inline Ref<MatchHud> instance;
    // Aiming sensitivity: written by the pause panel's slider, read by the shooter input.
    static inline float sensitivity = 0.3f;

    // The scope overlay, handed to the local shooter's rifles.
    Ref<GameObject> scope;
    // The turn timer stops counting while this is set.
    bool gamepaused = false;

    // Becomes the current match scene's HUD.
    void Awake() override { instance = this; }

    // Marks the match over now and opens the game-over screen a little later.
    virtual void GameOverByWait() = 0;
    virtual void ShowRoundStartingInfo(bool isPlayerTurn) = 0;
    virtual void ShowCancelButton(bool visible) = 0;
    // The selected rifle cannot reach this level's target.
    virtual void ShowGunUpgradeMessage() = 0;
    // A bullet struck a target here (world point); the shot's score rises from it.
    virtual void MarkStrike(Vector3 worldPoint) = 0;
    // A short-lived message over the match ("Your rival left").
    virtual void Notify(const std::string& message) = 0;
};

}  // namespace stel
