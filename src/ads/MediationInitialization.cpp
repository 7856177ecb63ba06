/*
 * Starts the ad network and, if at least one adapter reports ready, asks NimboAdListener for its
 * first load. The adapter report comes through a callback, which also sets isMediationInitialized.
 */
#include "ads/MediationInitialization.h"

#include "ads/NimboAdListener.h"
#include "ads/Queued.h"
#include "engine/core/Debug.h"
#include "services/ads/AdNetwork.h"

namespace stel {

namespace {
void LoadAds() {
    if (NimboAdListener::instance) NimboAdListener::instance->loadAds();
    Debug::Log("------Nimbo Initialized Successful------");
}
}  // namespace

void MediationInitialization::Awake() {
    Instance = this;
}

void MediationInitialization::Start() {
    DontDestroyOnLoad(gameObject());
}

// With no adapter ready nothing is loaded, and nothing tries the start-up again.
void MediationInitialization::InitializeNimboMediation() {
    Debug::Log("------Initializing Nimbo------");
    // With the SDK start switched off, the load runs straight away and isMediationInitialized is
    // left as it was.
    if (!shouldInitializeMediation) return LoadAds();
    AdNetwork::Get().Initialize(Queued(this, [](MediationInitialization& m, InitializationStatus status) {
        bool anyReady = false;
        for (const auto& [name, adapter] : status) {
            if (!adapter.ready) {
                Debug::Log("Adapter: " + name + " not ready.");
                continue;
            }
            Debug::Log("Adapter: " + name + "  ready.");
            m.isMediationInitialized = true;
            anyReady = true;
        }
        // Tested after the loop so that several ready adapters still cause a single load: two
        // ready out of three call LoadAds once.
        if (anyReady) LoadAds();
    }));
}

}  // namespace stel
