/*
 * Builds the targets of the match, the ring target, the bottles and the plate, with the marks and
 * debris a strike leaves. A collider takes the hit and an SC_BulletTarget beside it holds the
 * score, sounds, effects and close-up that belong to that hit. On the ring target what is seen and
 * what is hit are separate: invisible stacked discs lie behind one painted face. Bottles and
 * plates name a child to hide when struck and a template of pieces to take its place.
 */
#include "match/scene/TargetTemplates.h"

#include <array>

#include "art/AudioClips.h"
#include "art/GamePictures.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "match/FieldOfViewWithTime.h"
#include "match/FlyingPieces.h"
#include "match/MeshBlink.h"
#include "match/PlateEffect.h"
#include "match/SC_BulletTarget.h"
#include "match/TargetController.h"
#include "match/props/ReuseBottle.h"
#include "match/scene/SceneParts.h"

namespace stel {

namespace {
constexpr Color kWood{0.45f, 0.32f, 0.2f};
constexpr Color kBoard{0.85f, 0.82f, 0.74f};
// Picked by (score - 1) / 2, so two neighbouring rings share a colour: 1 and 2 take the first
// entry, 9 and 10 the last. Ten scores need all five entries.
constexpr std::array<Color, 5> kRingColours = {Color{0.95f, 0.95f, 0.95f}, Color{0.1f, 0.1f, 0.1f},
                                               Color{0.2f, 0.45f, 0.9f}, Color{0.9f, 0.15f, 0.15f},
                                               Color{1.0f, 0.85f, 0.1f}};

// Used for the dish and for its pieces, so a broken plate matches the whole one.
constexpr Color kPlateColour{0.9f, 0.5f, 0.2f};
constexpr Color kBottleGlass{0.2f, 0.6f, 0.3f};
constexpr Color kThrownGlass{0.25f, 0.45f, 0.7f};
// The glass of a struck bottle lies a moment and is cleared with it (the impact lives twice this).
constexpr float kGlassSeconds = 1.5f;

// The hole, the sparks and the sound of a strike: "hit" on paper, "glass" on a bottle, "plate" on a plate.
void WireEffects(SC_BulletTarget* target, const std::string& sound) {
    target->DecayFX = TargetTemplates::BulletHole();
    // A default that Shatters and Plate replace with their own pieces, so they must set theirs
    // after this call.
    target->ParticleHit = TargetTemplates::HitSpark();
    target->Sounds = {AudioClips::Get(sound)};
}

// A bottle's breaking: the glass hides and flies apart as pieces of the same glass.
void Shatters(SC_BulletTarget* bottle, GameObject* glass, Color colour) {
    // The child holding the glass is what gets hidden, not the root, so the root with its collider
    // and SC_BulletTarget is not switched off by this.
    bottle->isToDeactive = true;
    bottle->toDeactiveObject = glass;
    WireEffects(bottle, "glass");
    // The name is taken from the bottle's own object, which keeps the shards of differently
    // coloured bottles apart as long as those objects have different names.
    bottle->ParticleHit = TargetTemplates::GlassPieces(bottle->gameObject()->name + "Shards", colour);
    bottle->ParticleLifeTime = kGlassSeconds;
}

// Adds one scoring ring; score must lie between 1 and 10, as it also picks the colour. Rings are
// full discs that overlap, not hollow bands, so the depth order below decides which one a shot
// strikes.
void AddRing(GameObject* target, int score, GameObject* closeUp) {
    // Score 1 gives a radius of 1.0 and score 10 gives 0.1.
    float radius = (11 - score) * TargetTemplates::RingStep;
    // The shooter is on the negative z side. Ring 1 lies at 0 and ring 10 at -0.09, so a shot at
    // the centre meets the 10 before the larger rings behind it.
    Vector3 at{0.0f, 0.0f, -(score - 1) * TargetTemplates::RingStagger};
    GameObject* ring = SceneParts::Part(target, "Ring_" + std::to_string(score), PrimitiveMesh::Disc,
                                        kRingColours[(score - 1) / 2], at, {2 * radius, 2 * radius, 1.0f});
    // The painted face shows the rings with their numbers; the ring discs only take the hits.
    ring->GetComponent<MeshRenderer>()->SetEnabled(false);
    // The ring is not scaled along z, so the collider keeps its true thickness of 0.008. That is
    // less than the 0.01 between rings, so neighbouring colliders do not overlap in depth.
    auto* collider = ring->AddComponent<CylinderCollider>();
    collider->radius = 0.5f;  // of the unit disc, scaled by the ring's size
    collider->height = TargetTemplates::RingThickness;
    collider->direction = 2;
    auto* scoring = ring->AddComponent<SC_BulletTarget>();
    scoring->targetScore = score;
    scoring->ActionCamera = closeUp;
    // With the usual 3 seconds a ten is shown for 4.5 in all.
    if (score == 10) scoring->closeUpLinger = TargetTemplates::TenCloseUpLinger;
    WireEffects(scoring, "hit");
    // The struck ring flashes: its band lights up just in front of the painted face.
    const float faceZ = -9.0f * TargetTemplates::RingStagger;
    // The offset is relative to the ring, so it makes up for the ring's own depth: ring 1 uses
    // -0.091 and ring 10 uses -0.001, and both glows land at -0.091, just ahead of the face. Unit
    // scale makes the glow as wide as its ring.
    GameObject* glow = SceneParts::Part(ring, "Glow", PrimitiveMesh::Disc, {1.0f, 1.0f, 0.85f},
                                        {0, 0, faceZ - at.z - 0.001f}, Vector3::one());
    auto* glowRenderer = glow->GetComponent<MeshRenderer>();
    glowRenderer->material().mainTexture = GamePictures::Get("ring_glow_" + std::to_string(score));
    glowRenderer->material().unlit = true;
    // Hidden until the MeshBlink that holds this renderer shows it.
    glowRenderer->SetEnabled(false);
    auto* blink = ring->AddComponent<MeshBlink>();
    blink->meshrenderer = glowRenderer;
    scoring->meshBlink = blink;
}

// The legs hang from the parent's origin: centred at half the height below it, they reach from 0
// down to -height. They stand behind the board, which ends at z 0.05 while they begin at 0.06.
GameObject* Stand(GameObject* parent, float height) {
    GameObject* stand = SceneParts::Child(parent, "Stand");
    SceneParts::Part(stand, "LegLeft", PrimitiveMesh::Box, kWood, {-0.6f, -height / 2, 0.1f},
                     {0.08f, height, 0.08f});
    SceneParts::Part(stand, "LegRight", PrimitiveMesh::Box, kWood, {0.6f, -height / 2, 0.1f},
                     {0.08f, height, 0.08f});
    return stand;
}
}  // namespace

GameObject* TargetTemplates::CloseUpCamera(GameObject* parent, Vector3 at) {
    GameObject* obj = SceneParts::Child(parent, "ActionCamera", at);
    auto* camera = obj->AddComponent<Camera>();
    // Above the 2 of the bullet's hit cameras, so the close-up draws over them when both are on.
    camera->depth = 3.0f;
    // Clears the one bit of ScreenLayer and leaves the other layers visible.
    camera->cullingMask = ~(1 << ScreenLayer);
    // The close-up closes in on the hit while it shows.
    auto* zoom = obj->AddComponent<FieldOfViewWithTime>();
    zoom->camera = camera;
    zoom->mutiFactor = -2.0f;
    obj->SetActive(false);
    return obj;
}

GameObject* TargetTemplates::RingTarget() {
    return SceneParts::Template("RingTarget", [](GameObject* root) {
        auto* controller = root->AddComponent<TargetController>();
        controller->TargetScale = 0.5f;
        GameObject* board =
            SceneParts::Part(root, "Board", PrimitiveMesh::Box, kBoard, {0, 0, 0.03f}, {2.4f, 2.4f, 0.04f});
        // Takes the shots that land on the board outside the rings: the board is 2.4 wide and ring
        // 1 only 2.0. It has no SC_BulletTarget, so it carries no score.
        board->AddComponent<BoxCollider>();
        Stand(root, 1.5f);
        // Made before the rings because all ten share this one camera.
        GameObject* closeUp = TargetTemplates::CloseUpCamera(root, {0.0f, 0.0f, -4.0f});
        for (int score = 1; score <= 10; ++score)
            AddRing(root, score, closeUp);
        // Level with the bull's-eye; the struck ring's flash shows just in front of it.
        float diameter = 20.0f * RingStep;
        // The depth must match faceZ in AddRing, or the glow would sink behind the face or float
        // away from it. The diameter, 20 * 0.1 = 2.0, equals that of ring 1.
        GameObject* face = SceneParts::Part(root, "Face", PrimitiveMesh::Disc, Color::white(),
                                            {0.0f, 0.0f, -9.0f * RingStagger}, {diameter, diameter, 1.0f});
        face->GetComponent<MeshRenderer>()->material().mainTexture = GamePictures::Get("target");
    });
}

GameObject* TargetTemplates::Bottle() {
    return SceneParts::Template("Bottle", [](GameObject* root) {
        auto* collider = root->AddComponent<CylinderCollider>();
        collider->radius = 0.12f;
        collider->height = 0.6f;
        // The cylinder mesh is two units tall, so a scale of 0.3 gives the 0.6 of the collider,
        // and 0.24 across matches its radius of 0.12.
        GameObject* glass =
            SceneParts::Part(root, "Glass", PrimitiveMesh::Cylinder, kBottleGlass, {}, {0.24f, 0.3f, 0.24f});
        // The table is 0.7 high and centred at -0.65, which puts its top at -0.3, exactly under
        // the bottle.
        SceneParts::Part(root, "Table", PrimitiveMesh::Box, kWood, {0.0f, -0.65f, 0.0f}, {0.5f, 0.7f, 0.5f});
        Shatters(root->AddComponent<SC_BulletTarget>(), glass, kBottleGlass);
    });
}

GameObject* TargetTemplates::ThrownBottle() {
    return SceneParts::Template("ThrownBottle", [](GameObject* root) {
        auto* collider = root->AddComponent<CylinderCollider>();
        collider->radius = 0.12f;
        collider->height = 0.6f;
        GameObject* glass =
            SceneParts::Part(root, "Glass", PrimitiveMesh::Cylinder, kThrownGlass, {}, {0.24f, 0.3f, 0.24f});
        auto* body = root->AddComponent<Rigidbody>();
        body->isKinematic = true;  // until thrown
        root->AddComponent<ReuseBottle>();
        Shatters(root->AddComponent<SC_BulletTarget>(), glass, kThrownGlass);
    });
}

GameObject* TargetTemplates::Plate() {
    return SceneParts::Template("Plate", [](GameObject* root) {
        // A thin disc facing the shooter along z, as wide as the dish drawn below.
        auto* collider = root->AddComponent<CylinderCollider>();
        collider->radius = 0.3f;
        collider->height = 0.03f;
        collider->direction = 2;
        GameObject* dish =
            SceneParts::Part(root, "Dish", PrimitiveMesh::Disc, kPlateColour, {}, {0.6f, 0.6f, 1.0f});
        // The post ends at -0.1 and stands slightly behind, so it holds the dish from the back
        // without showing through it.
        SceneParts::Part(root, "Post", PrimitiveMesh::Box, kWood, {0.0f, -0.8f, 0.05f}, {0.06f, 1.4f, 0.06f});
        auto* scoring = root->AddComponent<SC_BulletTarget>();
        scoring->isToDeactive = true;
        scoring->toDeactiveObject = dish;
        WireEffects(scoring, "plate");
        scoring->ParticleHit = TargetTemplates::PlatePieces();  // a broken plate flies apart
    });
}

GameObject* TargetTemplates::PlatePieces() {
    return SceneParts::Template("PlatePieces", [](GameObject* root) {
        auto* effect = root->AddComponent<PlateEffect>();
        constexpr float kPiece = 0.26f;
        // The index picks the quarter: i % 2 chooses left or right, i / 2 bottom or top. Centres
        // lie 0.143 from the middle on both axes, and the pieces are turned by 0, 20, 40 and 60
        // degrees.
        for (int i = 0; i < 4; ++i) {
            const float x = (i % 2 ? 1.0f : -1.0f) * kPiece * 0.55f,
                        y = (i / 2 ? 1.0f : -1.0f) * kPiece * 0.55f;
            GameObject* piece = SceneParts::Part(root, "Piece", PrimitiveMesh::Box, kPlateColour,
                                                 {x, y, 0.0f}, {kPiece, kPiece, 0.03f});
            piece->transform()->SetLocalEulerAngles({0.0f, 0.0f, 20.0f * i});
            piece->AddComponent<BoxCollider>();
            auto* body = piece->AddComponent<Rigidbody>();
            body->mass = 0.1f;
            effect->rigidbodyList.emplace_back(body);
        }
    });
}

GameObject* TargetTemplates::GlassPieces(const std::string& name, Color glass) {
    return SceneParts::Template(name, [glass](GameObject* root) {
        auto* pieces = root->AddComponent<FlyingPieces>();
        // Shards of the neck, the shoulder and the body: a few sizes, each turned its own way.
        constexpr int kPieces = 7;
        // Sizes cycle through 0.05, 0.07 and 0.09. All shards start at the centre and differ in
        // size and turn; FlyingPieces receives their transforms to move them.
        for (int i = 0; i < kPieces; ++i) {
            const float size = 0.05f + 0.02f * static_cast<float>(i % 3);
            GameObject* piece = SceneParts::Part(root, "Piece", PrimitiveMesh::Box, glass, {},
                                                 {size, size * 1.6f, size * 0.4f});
            piece->transform()->SetLocalEulerAngles({35.0f * i, 50.0f * i, 20.0f * i});
            pieces->pieces.emplace_back(piece->transform());
        }
    });
}

GameObject* TargetTemplates::BulletHole() {
    return SceneParts::Template("BulletHole", [](GameObject* root) {
        // Lifted 0.002 towards the shooter so the disc does not flicker against the surface it
        // marks.
        SceneParts::Part(root, "Hole", PrimitiveMesh::Disc, {0.05f, 0.05f, 0.05f}, {0, 0, -0.002f},
                         {0.05f, 0.05f, 1.0f});
    });
}

// One burst of 12 sparks that are gone after 0.4 seconds; with no steady rate nothing more is
// emitted.
GameObject* TargetTemplates::HitSpark() {
    return SceneParts::Template("HitSpark", [](GameObject* root) {
        auto* sparks = root->AddComponent<ParticleSystem>();
        sparks->loop = false;
        sparks->burstCount = 12;
        sparks->rateOverTime = 0.0f;
        sparks->startLifetime = 0.4f;
        sparks->startSpeed = 2.0f;
        sparks->startSize = 0.04f;
        sparks->startColor = {1.0f, 0.8f, 0.4f};
    });
}

}  // namespace stel
