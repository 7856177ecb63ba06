#pragma once
// The pause panel of the match: the turn clock stands while it shows; resume, retry or leave.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class PauseMenuManager : public MonoBehaviour {
public:
    Ref<GameObject> retryButton;  // not offered in an online match, whose room is only ever left

    void OnEnable() override;
    void OnDisable() override;

    void Resume();
    // Plays the same level again from the start; not in an online match.
    void Retry();
    // Leaves the match for the menus.
    void Continue();
};

}  // namespace stel
