/*
 * Creates the long-lived services, the profile store first. Components made directly here get an
 * object each and are skipped when their static instance is already set.
 */
#include "scenes/PersistentServices.h"

#include "analytics/CorvuAnalysisManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/GameObject.h"
#include "frontend/ScreenShotTaker.h"
#include "frontend/SocialManager.h"
#include "profile/PlayerDataController.h"
#include "scenes/AdsBuilder.h"

namespace stel {

namespace {
template <typename T>
void CreateOnItsOwn(const char* name) {
    GameObject::Create(name)->AddComponent<T>();
}
}  // namespace

void PersistentServices::Create() {
    PlayerDataController::EnsureStore();
    if (!LumenAnalyticsScript::instance) CreateOnItsOwn<LumenAnalyticsScript>("LumenAnalyticsScript");
    if (!CorvuAnalysisManager::Instance) CreateOnItsOwn<CorvuAnalysisManager>("CorvuAnalysisManager");
    AdsBuilder::CreatePersistent();
    if (!SocialManager::instance) CreateOnItsOwn<SocialManager>("SocialManager");
    // The taker is optional: it is made only when enabled and not yet there.
    if (ScreenShotTaker::Enabled() && !ScreenShotTaker::instance)
        CreateOnItsOwn<ScreenShotTaker>("ScreenShotTaker");
}

}  // namespace stel
