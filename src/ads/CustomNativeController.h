#pragma once
// On a screen with a medium-rectangle slot: while the screen is open the banner gives way to the MREC,
// or to the house placeholder when no MREC has loaded.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class CustomNativeController : public MonoBehaviour {
public:
    Ref<GameObject> CustomNativeAd;  // the placeholder

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace stel
