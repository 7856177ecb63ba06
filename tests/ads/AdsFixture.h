#pragma once
// The advert objects of a run, as the start-up scene holds them, over a headless game whose ad network
// loads in one second and fills every load unless a test says otherwise.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ads/AdConstants.h"
#include "ads/AdController.h"
#include "ads/AdsManager.h"
#include "ads/InternetCheck.h"
#include "ads/MediationInitialization.h"
#include "ads/MrecLoader.h"
#include "ads/NimboAdListener.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "match/MConstants.h"
#include "services/ads/AdNetwork.h"
#include "tests/support/Harness.h"

namespace stel::testing {

class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() : network(AdNetwork::Get()) {
        network.settings = AdNetworkSettings{};
        network.settings.loadLatencySeconds = 1.0;
        network.settings.videoSeconds = 5.0;
        network.settings.interstitialSeconds = 3.0;
        AdsManager::Resetbool();
        AdConstants::ResetToStartValues();
        MConstants::ResetToStartValues();
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    ~AdsFixture() override {
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }

    // The ad facade with its reward routes counting what they were given.
    AdsManager& Facade() {
        GameObject* obj = GameObject::Create("AdsManager");
        obj->SetActive(false);
        ads = obj->AddComponent<AdsManager>();
        ads->mrecLoader = obj->AddComponent<MrecLoader>();
        auto count = [this](const char* what) { return [this, what] { granted.push_back(what); }; };
        ads->rewardRoutes = {count("double"),
                             count("double multiplayer"),
                             count("unlock ladder"),
                             count("unlock bot match"),
                             count("congrats"),
                             count("no video"),
                             {}};
        obj->SetActive(true);
        return *ads;
    }
    // The facade once its first adverts have loaded.
    AdsManager& ReadyFacade() {
        Facade();
        h.RunFor(2.2f);
        return *ads;
    }
    // The in-house plugin's object: listener, start-up, dispatcher and connectivity check.
    NimboAdListener& Plugin() {
        GameObject* obj = GameObject::Create("NimboAdsPlugin");
        obj->SetActive(false);
        listener = obj->AddComponent<NimboAdListener>();
        obj->AddComponent<MediationInitialization>();
        controller = obj->AddComponent<AdController>();
        check = obj->AddComponent<InternetCheck>();
        obj->SetActive(true);
        return *listener;
    }

    // Shows a callback-routed video, lets it play for seconds and closes it; what the callback heard.
    std::vector<bool> WatchCallbackVideo(float seconds) {
        auto heard = std::make_shared<std::vector<bool>>();
        ads->ShowRewardBasedVideo([heard](bool ok) { heard->push_back(ok); });
        PlayAndClose(seconds);
        return *heard;
    }
    void PlayAndClose(float seconds) {
        h.RunFor(seconds);
        network.CloseShowing();
        h.RunFor(1.0f);
    }

    Harness h;
    AdNetwork& network;
    AdsManager* ads = nullptr;
    NimboAdListener* listener = nullptr;
    AdController* controller = nullptr;
    InternetCheck* check = nullptr;
    std::vector<std::string> granted;
};

}  // namespace stel::testing
