#pragma once
// The first scene: shows the app-open advert, then loads the menu scene.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Splash : public MonoBehaviour {
public:
    void Start() override;

private:
    Routine LoadMenu();
};

}  // namespace stel
