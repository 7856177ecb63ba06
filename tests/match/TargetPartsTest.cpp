// Target parts: the blink after a hit and the plate pieces flying off.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "match/Level.h"
#include "match/MeshBlink.h"
#include "match/PlateEffect.h"
#include "match/scene/LevelBuilder.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// What a rival's client may say its shot scored is checked against these.
TEST(LevelScoresTest, AShotScoresAMissOrWhatOneOfTheLevelsTargetsGives) {
    testing::Harness game;
    GameObject* root = GameObject::Create("levels");
    // A level with a single ring target takes each whole score from 0, the miss, up to 10, and the
    // loops below test both sides of that range.
    const Level* rings = LevelBuilder::Build(
        root, "rings", nlohmann::json::parse(R"({"TotalRound": 5, "Distance": 40, "targets": [{"kind": "ring"}]})"));
    // Three sources with one score each, 6, 7 and 9, so with the miss at 0 the level has just four
    // scores to accept.
    const Level* bottles = LevelBuilder::Build(root, "bottles", nlohmann::json::parse(R"({
        "TotalRound": 5, "Distance": 30,
        "targets": [{"kind": "bottle", "score": 6}, {"kind": "plate", "score": 7}],
        "thrower": {"bottles": 1, "score": 9}})"));
    for (int32_t score = 0; score <= 10; ++score)
        EXPECT_TRUE(rings->CanScore(score)) << score;
    for (int32_t score : {11, -1, INT32_MAX, INT32_MIN})
        EXPECT_FALSE(rings->CanScore(score)) << score;
    for (int32_t score : {0, 6, 7, 9})
        EXPECT_TRUE(bottles->CanScore(score)) << score << ", the thrown bottle's too while it waits";
    // 8 lies between the accepted 7 and 9, so this fails if the level compares against a lowest
    // and highest score instead of the scores its targets give.
    for (int32_t score : {8, 10})
        EXPECT_FALSE(bottles->CanScore(score)) << score;
}

TEST(MeshBlinkTest, BlinksSixTimesThenStaysHidden) {
    testing::Harness game;
    GameObject* part = GameObject::Create("ring");
    auto* renderer = part->AddComponent<MeshRenderer>();
    auto* blink = part->AddComponent<MeshBlink>();
    blink->meshrenderer = renderer;
    game.Frame();
    blink->Blink();
    // Counts only changes from hidden to shown. Blink shows the mesh before the loop starts, so
    // that first showing is already in last and is added back as the 1 in shown + 1.
    int shown = 0;
    bool last = renderer->enabled();
    for (int frame = 0; frame < 60 * 4; ++frame) {
        game.Frame();
        if (renderer->enabled() && !last) ++shown;
        last = renderer->enabled();
    }
    EXPECT_EQ(shown + 1, MeshBlink::Blinks) << "shown at once, then five more times";
    EXPECT_FALSE(renderer->enabled());
    EXPECT_EQ(blink->count, MeshBlink::Blinks);
}

TEST(PlateEffectTest, PiecesComeLooseAndFlyAgainstThePlatesFacing) {
    testing::Harness game;
    GameObject* plate = GameObject::Create("plate");
    plate->transform()->SetPosition({0, 2, 50});
    GameObject* pieces = GameObject::Create("pieces");
    pieces->transform()->SetParent(plate->transform(), false);
    // The group stays inactive while the effect is added and its list is filled, so that the later
    // SetActive(true) is what throws the pieces, with both bodies known.
    pieces->SetActive(false);
    auto* effect = pieces->AddComponent<PlateEffect>();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 2; ++i) {
        GameObject* shard = GameObject::Create("shard");
        shard->transform()->SetParent(pieces->transform(), false);
        shard->transform()->SetLocalPosition({i * 0.1f, 0, 0});
        auto* body = shard->AddComponent<Rigidbody>();
        // Without gravity the shards move only by the push under test.
        body->useGravity = false;
        effect->rigidbodyList.push_back(body);
        bodies.push_back(body);
    }
    game.Frame();
    pieces->SetActive(true);
    game.RunFor(0.2f);
    for (Rigidbody* body : bodies) {
        // The shards must leave the plate's hierarchy, or they would still move with it. Their
        // local z is 0 under a plate at z 50, so any z below 50 is movement towards the shooter.
        EXPECT_EQ(body->transform()->parent(), nullptr);
        EXPECT_LT(body->transform()->position().z, 50.0f) << "pushed back towards the shooter";
    }
}

}  // namespace
}  // namespace stel
