#pragma once
// The loading overlay: shows its decoration while up, and offers a way back when the load it covers has
// not taken the player anywhere after a while (a scene that could not be loaded).
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Loading : public MonoBehaviour {
public:
    static constexpr float kWayBackSeconds = 10.0f;

    Ref<GameObject> flagSytem;
    Ref<GameObject> backButton;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stel
