#pragma once
// A match scene loaded as the game loads it, run headless on simulated time, with helpers to fire
// bullets at the target and to feed the controls.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerInputController.h"
#include "match/SC_Bullet.h"
#include "match/SC_BulletTarget.h"
#include "match/scene/ShooterTemplates.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/OnlineUIController.h"
#include "scenes/GameScenes.h"
#include "scenes/LobbyRoad.h"
#include "services/net/NetworkClient.h"
#include "tests/support/Harness.h"

namespace stel::test {

class MatchFixture : public ::testing::Test {
protected:
    void SetUp() override {
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        NetworkClient::Instance().Reset();
        GameScenes::RegisterAll();
    }
    void TearDown() override {
        NetworkClient::Instance().Reset();
        MConstants::ResetToStartValues();
        MultiPlayerGame::ResetToStartValues();
        Time::timeScale = 1.0f;
    }

    // Loads the match of that mode and level and runs until the local shooter holds its first turn.
    // Takes the lobby's offline road to the match of that mode and level and runs until the frame in which
    // the match scene came up.
    void LoadMatch(const std::string& mode, int level) {
        LobbyRoad::Start(mode, level);
        game.Frame();  // the menu scene replaces whatever ran before
        ASSERT_TRUE(game.RunUntil([] { return GamePlayController::instance != nullptr; }, 30.0f));
    }
    void StartMatch(const std::string& mode, int level) {
        LoadMatch(mode, level);
        ASSERT_TRUE(game.RunUntil([] { return Shooter() && Shooter()->isPlayerTurn; }, 8.0f));
        game.RunFor(0.2f);  // the rig and rifle wake
    }

    static GamePlayController& Controller() { return *GamePlayController::instance; }
    static PlayerInputController* Shooter() {
        return GamePlayController::instance ? GamePlayController::instance->localPlayer.get() : nullptr;
    }
    static OfflineUIController& LadderHud() { return *OfflineUIController::Of(&Controller()); }
    static OnlineUIController& VersusHud() { return *OnlineUIController::Of(&Controller()); }

    // The scoring ring (or breakable) of that score in the level shown.
    static SC_BulletTarget* TargetOfScore(int score) {
        for (auto* t : Controller().CurrentLevel()->LevelEnv->GetComponentsInChildren<SC_BulletTarget>())
            if (t->targetScore == score) return t;
        return nullptr;
    }
    // A point on the ring of that score, halfway across its band, to the right of the centre.
    static Vector3 OnRing(int score) {
        Transform* ring = TargetOfScore(score)->transform();
        float outer = ring->lossyScale().x * 0.5f;
        float band = outer / static_cast<float>(11 - score);
        return ring->position() + Vector3{outer - 0.5f * band, 0, 0};
    }
    // A bullet of the local shooter fired from the given distance before point, straight at it.
    static GameObject* FireAt(Vector3 point, float distance = 30.0f) {
        Vector3 from = point - Vector3{0, 0, distance};
        GameObject* bullet =
            GameObject::Instantiate(ShooterTemplates::Bullet(), from, Quaternion::identity());
        bullet->GetComponent<SC_Bullet>()->playerContoller = Shooter();
        return bullet;
    }

    testing::Harness game;
};

}  // namespace stel::test
