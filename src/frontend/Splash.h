#pragma once
// The first scene: shows the app-open advert, then loads the menu scene.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Splash : public MonoBehaviour {
public:
    static constexpr float kShowSeconds = 6.0f;
    // A setting that, when not 0, goes to the menu at once (tests and measurements of the start).
    static constexpr const char* SkipSetting = "skipSplash";

    void Start() override;

private:
    Routine LoadMenu();
};

}  // namespace stel
