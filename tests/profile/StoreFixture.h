#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/GameObject.h"
#include "profile/PlayerData.h"
#include "profile/PlayerDataController.h"
#include "tests/support/Harness.h"

namespace stel::test {

// A catalogue of n weapons (the first six unlocked) and m environments, with prices that tell
// the weapons apart.
inline void FillCatalogue(PlayerData& catalogue, int weapons, int environments) {
    catalogue.PlayerGold = 500;
    catalogue.PlayerCash = 7;
    catalogue.NitrosCount = 2;
    catalogue.PlayersList.clear();
    for (int id = 1; id <= weapons; ++id) {
        catalogue.PlayersList.push_back({id, id * 1000, id * 10, 0, 300.f + id, 20.f + id, id % 3, 40.f + id,
                                         id > 6, true, 30 - id, 30.f + id});
    }
    catalogue.envioronmentList.clear();
    for (int id = 1; id <= environments; ++id)
        catalogue.envioronmentList.push_back({id, (id - 1) * 1500, id > 1});
    catalogue.promoList = {{1, "https://store.example.com/apps/one", false}};
}

// A headless game with a catalogue object; Start() creates a store the way a scene does.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogueObject = GameObject::Create("PlayerData");
        Object::DontDestroyOnLoad(catalogueObject);  // later stores in later scenes read it too
        catalogue = catalogueObject->AddComponent<PlayerData>();
        FillCatalogue(*catalogue, 10, 4);
    }

    PlayerDataController& Start() {
        GameObject* object = GameObject::Create("PlayerDataController");
        object->SetActive(false);  // wire the references before Awake runs
        auto* store = object->AddComponent<PlayerDataController>();
        store->defaultPlayerDataObject = catalogueObject;
        store->playerAwaterList.assign(3, std::make_shared<Texture2D>(4, 4));
        object->SetActive(true);
        return *store;
    }

    std::string SaveFile() const { return game.data.path() + "/GameStateqtr.Gd"; }

    testing::Harness game;
    GameObject* catalogueObject = nullptr;
    PlayerData* catalogue = nullptr;
};

}  // namespace stel::test
