// Each environment's scene is the match in its own look: its sky, ground and weather, and the same
// match to play.
#include "tests/support/MatchFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "match/Level.h"
#include "scenes/LobbyRoad.h"
#include "scenes/RangeLook.h"
#include "util/GameNames.h"

namespace stel::test {
namespace {

// Checks that an environment changes how a match looks and not how it plays. The look is read back
// from the global render settings and from the objects of the level that was built, and compared
// with the RangeLook entry of the same id. Since those settings are global, the order matters: the
// plain match is loaded last, after all four environments, to show that nothing of theirs is left
// behind.
class EnvironmentScene : public MatchFixture {};

TEST_F(EnvironmentScene, EachEnvironmentPlaysTheLadderInItsOwnLookAndWeather) {
    struct Case {
        int id;
        RangeWeather weather;
    };
    for (const Case c : {Case{1, RangeWeather::Clear}, Case{2, RangeWeather::Fog},
                         Case{3, RangeWeather::Snow}, Case{4, RangeWeather::Rain}}) {
        LobbyRoad::Start("ladder", 1, false, c.id);
        game.Frame();
        const std::string scene = SceneNames::Environment(c.id);
        // Both conditions are needed. From the second environment on, a controller may still be
        // there from the match before, so only the scene name tells that the new one has come up.
        ASSERT_TRUE(game.RunUntil(
            [&] { return GamePlayController::instance && SceneManager::GetActiveScene()->name() == scene; },
            30.0f))
            << "environment " << c.id << " in " << SceneManager::GetActiveScene()->name();
        const RangeLook& look = RangeLook::ForEnvironment(c.id);
        EXPECT_EQ(RenderSettings::fogEndDistance, look.fogEnd);
        EXPECT_EQ(RenderSettings::skyHorizonColor.r, look.skyHorizon.r);
        GameObject* env = Controller().CurrentLevel()->LevelEnv.get();
        // Passing true takes in inactive children too, so weather that is present but switched off
        // in the clear environment would still be found.
        const auto weather = env->GetComponentsInChildren<ParticleSystem>(true);
        EXPECT_EQ(weather.empty(), c.weather == RangeWeather::Clear) << "environment " << c.id;
        // Weather is seen, never hit: nothing of it stops a bullet.
        for (ParticleSystem* cell : weather)
            EXPECT_TRUE(cell->gameObject()->GetComponentsInChildren<Collider>(true).empty());
        Material& ground =
            env->transform()->Find("Ground")->gameObject()->GetComponent<MeshRenderer>()->material();
        EXPECT_EQ(ground.mainTexture == nullptr, look.bareGround) << "environment " << c.id;
    }
    // The plain match scene takes its own look back.
    LoadMatch("ladder", 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneNames::Match);
    EXPECT_EQ(RenderSettings::fogEndDistance, RangeLook::Default().fogEnd);
}

TEST_F(EnvironmentScene, AMatchAskedInAnEnvironmentThatDoesNotExistIsRefused) {
    // The answer is the reason for a refusal, or nullopt when the match may start. The ids 4 and 5
    // lie on either side of the upper limit.
    EXPECT_EQ(LobbyRoad::CheckStart("ladder", 1, 5), "no environment 5 (environments 1 to 4)");
    EXPECT_EQ(LobbyRoad::CheckStart("ladder", 1, 4), std::nullopt);
}

}  // namespace
}  // namespace stel::test
