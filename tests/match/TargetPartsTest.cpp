// Target parts: the blink after a hit and the plate pieces flying off.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "match/MeshBlink.h"
#include "match/PlateEffect.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Blink() shows the renderer at once, and the frames that follow hide and show it until the count
// is reached. The loop counts each change from hidden to shown.
TEST(MeshBlinkTest, BlinksSixTimesThenStaysHidden) {
    testing::Harness game;
    GameObject* part = GameObject::Create("ring");
    auto* renderer = part->AddComponent<MeshRenderer>();
    auto* blink = part->AddComponent<MeshBlink>();
    blink->meshrenderer = renderer;
    game.Frame();
    blink->Blink();
    int shown = 0;
    // This is read after Blink(), when the first showing has already happened, so the loop cannot
    // count that one. It finds the other five, and the check below adds the one back: 5 + 1 = 6.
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
    // The pieces are switched off before the effect is added, so it waits until SetActive(true)
    // below. By then rigidbodyList holds both shards; an effect started earlier would find the
    // list empty.
    pieces->SetActive(false);
    auto* effect = pieces->AddComponent<PlateEffect>();
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 2; ++i) {
        GameObject* shard = GameObject::Create("shard");
        shard->transform()->SetParent(pieces->transform(), false);
        shard->transform()->SetLocalPosition({i * 0.1f, 0, 0});
        auto* body = shard->AddComponent<Rigidbody>();
        // Without gravity, the push from the effect is what is left to move the shards.
        body->useGravity = false;
        effect->rigidbodyList.push_back(body);
        bodies.push_back(body);
    }
    game.Frame();
    pieces->SetActive(true);
    game.RunFor(0.2f);
    for (Rigidbody* body : bodies) {
        // A loose shard has no parent any more. Both start at the plate's z of 50, since their
        // local z is 0, so anything below 50 is movement towards the shooter.
        EXPECT_EQ(body->transform()->parent(), nullptr);
        EXPECT_LT(body->transform()->position().z, 50.0f) << "pushed back towards the shooter";
    }
}

}  // namespace
}  // namespace stel
