/*
 * Works out whether the device is online and starts the ad mediation at most once. Awake takes the
 * platform's reachability and schedules the start 0.15 s later; an optional probe of a web page
 * can confirm or overturn that first answer. Both paths meet in StartMediationOnce, where
 * initializeMediation blocks a second start. A successful probe therefore also starts the
 * mediation on a device that looked offline in Awake.
 */
#include "ads/InternetCheck.h"

#include "ads/AdConstants.h"
#include "ads/MediationInitialization.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"

namespace stel {

namespace {
void ReportAnswer(bool available) {
    AdConstants::shouldShowRateMenu = available;
    if (LumenAnalyticsScript::instance)
        LumenAnalyticsScript::instance->AddLumenEvent(
            "Ads_Analysis", {{Application::version(), available ? "Net_True" : "Net_False"}});
}
}  // namespace

void InternetCheck::Awake() {
    Instance = this;
    Time::timeScale = 1.0f;
    if (probeUrl.empty()) probeUrl = Settings::GetString("probePage");
    probeAtStart = Settings::GetNumber("probeAtStart", 0.0) != 0.0;
    if (Application::internetReachability() == NetworkReachability::NotReachable) {
        isInternetAvailable = false;
        return;
    }
    isInternetAvailable = true;
    startUp_ = StartCoroutine(StartMediationSoon());
}

void InternetCheck::Start() {
    if (probeAtStart) CheckInternetAvailablity();
}

Routine InternetCheck::StartMediationSoon() {
    co_await Wait(0.15f);
    // Zero marks the routine as past its wait, so OnProbeAnswer does not try to stop it.
    startUp_ = 0;
    StartMediationOnce();
}

void InternetCheck::StartMediationOnce() {
    if (initializeMediation) return;
    if (auto* mediation = gameObject()->GetComponent<MediationInitialization>())
        mediation->InitializeNimboMediation();
    // Set even when the object has no MediationInitialization, so the lookup is not repeated.
    initializeMediation = true;
}

void InternetCheck::CheckInternetAvailablity() {
    if (probing_) {
        Debug::LogWarning("The connectivity probe is already running");
        return;
    }
    probing_ = true;
    WebRequest::Get(probeUrl, maxInternetCheckTimer, [self = Ref<InternetCheck>(this)](const WebResponse& r) {
        if (self) self->OnProbeAnswer(r);
    });
}

// A time-out counts as no network, like any error; nothing is retried here.
void InternetCheck::OnProbeAnswer(const WebResponse& response) {
    probing_ = false;
    // A reply from the server is not enough: a 404 counts as offline, a 204 as online.
    if (response.networkError || response.responseCode >= 400) {
        Debug::Log("------No Internet------");
        isInternetAvailable = false;
        initializeAdController = true;
    } else {
        isInternetAvailable = true;
        Debug::Log("------Internet Available------");
        // The probe may answer within the 0.15 s wait; the pending start is then dropped, because
        // this branch starts the mediation itself.
        if (startUp_) StopCoroutine(startUp_);
        startUp_ = 0;
        StartMediationOnce();
    }
    ReportAnswer(isInternetAvailable);
}

}  // namespace stel
