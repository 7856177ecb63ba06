#pragma once
// A profile store for screens that read and pay into the profile, with a record the test sets.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/platform/Texture2D.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataController.h"

namespace stel::testing {

inline PlayerDataController* MakeProfileStore(int avatars = 3) {
    GameObject* object = GameObject::Create("PlayerDataController");
    object->SetActive(false);
    auto* store = object->AddComponent<PlayerDataController>();
    GameObject* catalogue = GameObject::Create("PlayerData");
    catalogue->AddComponent<PlayerData>();
    store->defaultPlayerDataObject = catalogue;
    for (int i = 0; i < avatars; ++i)
        store->playerAwaterList.push_back(std::make_shared<Texture2D>(2 + i, 2));
    object->SetActive(true);
    store->playerData = PlayerDataSerializeable{};
    return store;
}

// The profile as saved on the disk, read back by a store of its own.
inline PlayerDataSerializeable SavedProfile() {
    PlayerDataController& reader = *MakeProfileStore();
    reader.Load();
    return reader.playerData;
}

}  // namespace stel::testing
