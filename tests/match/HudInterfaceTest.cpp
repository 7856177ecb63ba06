// What the match tells its HUD, seen through a HUD of the test's own: the match needs no screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "match/Gun.h"
#include "match/MatchHud.h"
#include "match/TurnTimer.h"
#include "match/scene/ShooterTemplates.h"
#include "match/scene/TargetTemplates.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Stands in for the real HUD and records what the match tells it, words in calls and hit points in
// strikes, both in the order they arrive. The fixture takes the network client offline and then
// creates the HUD, which registers itself as MatchHud::instance. The tests drive a Gun, a
// TurnTimer and bullets, and compare the record with what they expect.
struct RecordingHud : MatchHud {
    std::vector<std::string> calls;
    void GameOverByWait() override { calls.push_back("game over"); }
    void ShowRoundStartingInfo(bool isPlayerTurn) override {
        calls.push_back(isPlayerTurn ? "your turn" : "rival's turn");
    }
    void ShowCancelButton(bool visible) override {
        calls.push_back(visible ? "cancel shown" : "cancel hidden");
    }
    void ShowGunUpgradeMessage() override { calls.push_back("upgrade"); }
    void MarkStrike(Vector3 worldPoint) override { strikes.push_back(worldPoint); }
    std::vector<Vector3> strikes;
    void Notify(const std::string& message) override { calls.push_back("toast " + message); }
};

class HudThroughTheMatch : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkSystem::Get();  // the room clock follows the engine's
        // Offline mode lets room code run without a server. The client is a singleton, so TearDown
        // has to reset it.
        NetworkClient::Instance().SetOfflineMode(true);
        hud = GameObject::Create("hud")->AddComponent<RecordingHud>();
    }
    void TearDown() override { NetworkClient::Instance().Reset(); }
    testing::Harness game;
    RecordingHud* hud = nullptr;
};

TEST_F(HudThroughTheMatch, TheHudBecomesTheMatchsOwnWhenItWakes) {
    EXPECT_EQ(MatchHud::instance.get(), hud);
    // From here on the fixture's raw hud pointer dangles; only MatchHud::instance may be asked.
    Object::DestroyImmediate(hud->gameObject());
    EXPECT_FALSE(MatchHud::instance) << "a gone HUD is never reached";
}

TEST_F(HudThroughTheMatch, RaisingAndCancellingTheRifleShowsAndHidesTheCancelButton) {
    Gun* gun = GameObject::Create("rifle")->AddComponent<Gun>();
    gun->SetZoom();
    gun->CancelShooting();
    // Comparing the whole list also rules out extra calls and a wrong order.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"cancel shown", "cancel hidden"}));
}

TEST_F(HudThroughTheMatch, TheTurnClockDoesNotRunOutWhileTheHudIsPaused) {
    TurnTimer* timer = GameObject::Create("clock")->AddComponent<TurnTimer>();
    game.Frame();
    timer->ResetRound();
    hud->gamepaused = true;
    // Runs one second past the round, so an unpaused clock would have ended by now.
    game.RunFor(timer->roundTime + 1.0f);
    EXPECT_TRUE(timer->isTimerRunning);
    hud->gamepaused = false;
    // One frame is enough because the time is already used up: a pause holds back the end of the
    // turn but does not lengthen it.
    game.Frame();
    EXPECT_FALSE(timer->isTimerRunning) << "the turn is over once the match goes on";
}

TEST_F(HudThroughTheMatch, ABulletStrikingATargetTellsTheHudWhereAndAMissTellsNothing) {
    GameObject::Instantiate(TargetTemplates::RingTarget(), {0, 1, 0}, Quaternion::identity());
    game.Frame();
    // Both bullets fly along +z from z = -10. The one at x = 0.35 meets the target at the origin,
    // and the one at x = 5 passes beside it.
    for (const float x : {0.35f, 5.0f}) {
        GameObject::Instantiate(ShooterTemplates::Bullet(), {x, 1, -10},
                                Quaternion::LookRotation(Vector3::forward()));
        game.RunFor(1.0f);
    }
    ASSERT_EQ(hud->strikes.size(), 1u);
    EXPECT_NEAR(hud->strikes[0].x, 0.35f, 1e-3f);
    EXPECT_NEAR(hud->strikes[0].y, 1.0f, 1e-3f);
    EXPECT_NEAR(hud->strikes[0].z, 0.0f, 0.2f) << "on the target's face";
}

}  // namespace
}  // namespace stel
