#pragma once
// Holds the ad plugin's templates for the scenes that set it up.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class PluginReferencesScript : public MonoBehaviour {
public:
    static inline Ref<PluginReferencesScript> Instance;

    Ref<GameObject> adsControllerTemplate;
    Ref<GameObject> mainThreadDispatcherTemplate;
    float threshholdTime = 0.0f;

    void Awake() override { Instance = this; }
};

}  // namespace stel
