#include "scenes/PersistentServices.h"

#include <string>

#include "analytics/CorvuAnalysisManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/GameObject.h"
#include "engine/render/PictureLibrary.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {
// The store wakes with its catalogue and avatars already wired, as a scene editor would leave it.
void CreateProfileStore() {
    GameObject* obj = GameObject::Create("PlayerDataController");
    obj->SetActive(false);
    obj->AddComponent<PlayerData>()->LoadCatalogue();
    auto* store = obj->AddComponent<PlayerDataController>();
    store->defaultPlayerDataObject = obj;
    for (int i = 0; i < PictureLibrary::kAvatarCount; ++i)
        store->playerAwaterList.push_back(PictureLibrary::Get("avatar_" + std::to_string(i)));
    obj->SetActive(true);
}

template <typename T>
void CreateOnItsOwn(const char* name) {
    GameObject::Create(name)->AddComponent<T>();
}
}  // namespace

void PersistentServices::Create() {
    if (!PlayerDataController::Instance) CreateProfileStore();
    if (!LumenAnalyticsScript::instance) CreateOnItsOwn<LumenAnalyticsScript>("LumenAnalyticsScript");
    if (!CorvuAnalysisManager::Instance) CreateOnItsOwn<CorvuAnalysisManager>("CorvuAnalysisManager");
}

}  // namespace stel
