/*
 * A gtest fixture puts the static match state back to its start values, registers a scene whose
 * callback runs the virtual BuildScene, loads it and steps one frame, so hud, game and level are
 * filled before a test body begins. The controller, level and shooters sit on inactive objects and
 * act as data holders that the HUD reads. A test shapes its match through UseLevel and Shooter,
 * then calls the HUD directly and advances time through the harness. The statics outlive a test,
 * which is why TearDown resets them again.
 */
#pragma once
// The match HUD as the match scene builds it, with a session controller that is wired but never
// started, so each test drives the HUD's calls itself.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match_ui/OnlineUIController.h"
#include "scenes/HudBuilder.h"
#include "tests/support/Harness.h"

namespace stel::testing {

class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        MultiPlayerGame::isSinglePlayer = true;
        // The callback runs on each load of the scene, so a test that loads "HudScene" again gets
        // new hud, game and level pointers, and any it copied earlier are stale.
        SceneManager::AddScene("HudScene", [this](Scene&) { BuildScene(); });
        SceneManager::LoadScene("HudScene");
        h.Frame();
    }
    void TearDown() override {
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
    }

    virtual void BuildScene() {
        HudContent content;
        content.quickChatLines = {"Nice shot!", "Good luck", "Oops"};
        hud = HudBuilder::Build(content);
        GameObject* controllerObject = GameObject::Create("GamePlayController");
        // The object goes inactive before the component is added, so adding it does not set the
        // controller running.
        controllerObject->SetActive(false);
        game = controllerObject->AddComponent<GamePlayController>();
        game->levelsModeUi = hud.levelsModeUi;
        game->multiplayerModeUI = hud.multiplayerModeUI;
        game->OfflineUIController = hud.offlineUI;
        game->onlineUIController = hud.onlineUI;
        game->mLoadingScreen = hud.loadingScreen;
        GamePlayController::instance = game;
        levelObject = GameObject::Create("Level");
        levelObject->SetActive(false);
        level = levelObject->AddComponent<Level>();
    }

    // Thresholds go in ascending order, and the last one is the full score the panel counts
    // towards.
    void UseLevel(int totalRound, std::vector<float> thresholds, float wind = 1.0f) {
        level->TotalRound = totalRound;
        level->ScoreStarsText = std::move(thresholds);
        level->maxTargetDeviation = wind;
        level->Distance = 120;
    }

    // A shooter object that never starts: its data is what the HUD and the results read.
    PlayerInputController* Shooter(const std::string& name, float score, bool local, int id) {
        GameObject* obj = GameObject::Create(name);
        obj->SetActive(false);
        auto* data = obj->AddComponent<PlayerController>();
        data->playerName = name;
        data->Score = score;
        data->isLocal = local;
        data->isAI = !local;
        data->myId = id;
        data->countryCode = local ? "DE" : "JP";
        auto* input = obj->AddComponent<PlayerInputController>();
        input->pController = data;
        return input;
    }

    Harness h;
    HudObjects hud;
    GamePlayController* game = nullptr;
    GameObject* levelObject = nullptr;
    Level* level = nullptr;
};

}  // namespace stel::testing
