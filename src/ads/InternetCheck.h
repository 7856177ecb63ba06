#pragma once
// Decides at start-up whether the device has a network, for the in-house ad plugin, and starts the ad
// network SDK once, through MediationInitialization on the same object, when it finds one. The active
// probe fetches the configured page and reports the answer to analytics.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

struct WebResponse;

class InternetCheck : public MonoBehaviour {
public:
    static inline Ref<InternetCheck> Instance;

    bool isInternetAvailable = false;
    bool initializeMediation = false;
    bool initializeAdController = false;
    int maxInternetCheckTimer = 6;
    // The probe page (the "probePage" setting).
    std::string probeUrl;
    // Probe once when the game starts (the "probeAtStart" setting): a build whose probe page is a real,
    // always-up page sets it.
    bool probeAtStart = false;

    void Awake() override;
    void Start() override;
    void CheckInternetAvailablity();

    // A probe is under way.
    bool probing() const { return probing_; }

private:
    Routine StartMediationSoon();
    void OnProbeAnswer(const WebResponse& response);
    void StartMediationOnce();

    bool probing_ = false;
    RoutineId startUp_ = 0;
};

}  // namespace stel
