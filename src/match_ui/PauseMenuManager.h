#pragma once
// The pause panel of the match: the turn clock stands while it shows; resume, retry or leave.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class PauseMenuManager : public MonoBehaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    void Resume();
    // Plays the same level again from the start.
    void Retry();
    // Leaves the match for the menus.
    void Continue();
};

}  // namespace stel
