#pragma once
// Hides its back object while enabled, and quits the game on the back key.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class OnBack : public MonoBehaviour {
public:
    Ref<GameObject> back;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace stel
