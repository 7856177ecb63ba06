#pragma once
// Starts the ad network SDK for the in-house plugin, then its first load. Run once per run, by the
// connectivity check that first finds a network.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class MediationInitialization : public MonoBehaviour {
public:
    static inline Ref<MediationInitialization> Instance;

    bool shouldInitializeMediation = true;
    bool isMediationInitialized = false;

    void Awake() override;
    void Start() override;
    void InitializeNimboMediation();
};

}  // namespace stel
