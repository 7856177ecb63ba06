/*
 * Builds the deer and the golden rabbit as templates out of primitives. Creature equips the root
 * first, since Scoring needs the Enemy it returns; the builder then adds the visible parts and
 * makes some of them score. The clips do not hold their parts but look them up by name each time
 * they are sampled, so a part renamed in a builder stops moving without an error. Legs hang from
 * the root on hips of their own.
 */
#include "match/scene/CreatureTemplates.h"

#include <cmath>

#include "art/AudioClips.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "match/SC_BulletTarget.h"
#include "match/creatures/Enemy.h"
#include "match/creatures/Quarry.h"
#include "match/creatures/RagDollController.h"
#include "match/creatures/RagDollManager.h"
#include "match/creatures/VitalSpot.h"
#include "match/scene/SceneParts.h"
#include "match/scene/TargetTemplates.h"

namespace stel {

namespace {

constexpr Color kCoat{0.55f, 0.36f, 0.2f};
constexpr Color kBelly{0.8f, 0.68f, 0.5f};
constexpr Color kAntler{0.85f, 0.8f, 0.7f};
constexpr Color kGold{0.95f, 0.74f, 0.18f};
constexpr Color kGoldPale{1.0f, 0.9f, 0.55f};
constexpr int kIgnoreRaycast = 2;  // the capsule that walks it is no target
// The order carries meaning: even indices are left and odd ones right, the first two are front
// legs, and SwingLegs pairs 0 with 3. A new order here must be followed in the builders' x and z
// sums too.
constexpr const char* kLegs[] = {"LegFL", "LegFR", "LegBL", "LegBR"};

// A part the bullet can score on: a trigger, so the capsule walking the creature slides past it.
template <typename Target = SC_BulletTarget>
void Scoring(GameObject* part, int score, Enemy* mover, GameObject* closeUp) {
    auto* collider = part->AddComponent<BoxCollider>();
    collider->isTrigger = true;
    part->AddComponent<Rigidbody>()->isKinematic = true;  // carried by the walk, let go when it falls
    // Heads pass VitalSpot here, so a hit on them also fells the creature; the other parts use the
    // plain target. The fields below are set the same way on both.
    auto* target = part->AddComponent<Target>();
    target->targetScore = score;
    target->monoBehaviour = mover;  // the creature stands still while a shot is on its way
    target->ActionCamera = closeUp;
    target->DecayFX = TargetTemplates::BulletHole();
    target->ParticleHit = TargetTemplates::HitSpark();
    target->Sounds = {AudioClips::Get("creature")};
}

// Diagonal legs swing together: 35 puts LegFL and LegBR at 35 degrees and LegFR and LegBL at -35.
// Passing 0 straightens all four, which is how the resting clips clear a stride that was cut
// short.
void SwingLegs(GameObject& deer, float degrees) {
    for (int i = 0; i < 4; ++i)
        if (Transform* leg = deer.transform()->Find(kLegs[i]))
            leg->SetLocalEulerAngles({(i == 0 || i == 3) ? degrees : -degrees, 0.0f, 0.0f});
}

AnimationClip Run() {
    AnimationClip clip;
    clip.name = "Run";
    clip.length = 0.5f;
    clip.wrapMode = WrapMode::Loop;
    clip.sampler = [](GameObject& deer, float t) {
        // One whole sine wave fills the clip, so its end meets its start when it loops. At t =
        // 0.125 the phase is a quarter turn: the legs are at their full 35 degrees and the body is
        // at 0.30. The absolute value below lifts the body twice in each stride.
        const float phase = 2.0f * Mathf::PI * t / 0.5f;
        SwingLegs(deer, 35.0f * std::sin(phase));
        if (Transform* body = deer.transform()->Find("Body"))
            body->SetLocalPosition({0.0f, 0.25f + 0.05f * std::fabs(std::sin(phase)), 0.0f});
    };
    return clip;
}

// The cosine starts and ends at rest, so the loop has no jump: the neck is level at t = 0, 25
// degrees down at t = 2 and level again at t = 4.
AnimationClip Idle() {
    AnimationClip clip;
    clip.name = "Idle";
    clip.length = 4.0f;
    clip.wrapMode = WrapMode::Loop;
    clip.sampler = [](GameObject& deer, float t) {
        SwingLegs(deer, 0.0f);
        // It lowers its head to graze and looks up again.
        if (Transform* neck = deer.transform()->Find("NeckPivot"))
            neck->SetLocalEulerAngles(
                {25.0f * (0.5f - 0.5f * std::cos(2.0f * Mathf::PI * t / 4.0f)), 0.0f, 0.0f});
    };
    return clip;
}

// The rabbit bounds: its body rises and falls on each hop, the hind legs kicking back.
AnimationClip Hop() {
    AnimationClip clip;
    // Bears the same name as the deer's clip, so code that plays "Run" need not know which
    // creature it moves.
    clip.name = "Run";
    clip.length = 0.4f;
    clip.wrapMode = WrapMode::Loop;
    clip.sampler = [](GameObject& rabbit, float t) {
        // Half a sine wave, so each loop is one hop: 0 at both ends and 1 at t = 0.2, when the
        // body reaches 0.14.
        const float phase = std::sin(Mathf::PI * t / 0.4f);
        SwingLegs(rabbit, -40.0f * phase);
        if (Transform* body = rabbit.transform()->Find("Body"))
            body->SetLocalPosition({0.0f, 0.02f + 0.12f * phase, 0.0f});
    };
    return clip;
}

// Sitting, it twitches its ears now and then.
AnimationClip Sit() {
    AnimationClip clip;
    clip.name = "Idle";
    clip.length = 2.0f;
    clip.wrapMode = WrapMode::Loop;
    clip.sampler = [](GameObject& rabbit, float t) {
        SwingLegs(rabbit, 0.0f);
        Transform* body = rabbit.transform()->Find("Body");
        if (!body) return;
        // Sets the body back to its resting height, as a hop may have been broken off in the air.
        body->SetLocalPosition({0.0f, 0.02f, 0.0f});
        // Only the last 0.3 s of each 2 s loop twitches: at t = 1.85 the ears tip from -10 to -25
        // degrees, and they are back at -10 when the loop ends.
        const float twitch = t > 1.7f ? 15.0f * std::sin(Mathf::PI * (t - 1.7f) / 0.3f) : 0.0f;
        if (Transform* head = body->Find("Head"))
            for (const char* ear : {"EarLeft", "EarRight"})
                if (Transform* e = head->Find(ear)) e->SetLocalEulerAngles({-10.0f - twitch, 0.0f, 0.0f});
    };
    return clip;
}

// What every creature of the hunt carries: the capsule that walks it, its poses, the ragdoll a head shot
// lets fall, the wandering and the word of its felling.
Enemy* Creature(GameObject* root, float height, float radius, AnimationClip idle, AnimationClip run) {
    root->layer = kIgnoreRaycast;
    auto* walker = root->AddComponent<CharacterController>();
    walker->height = height;
    walker->radius = radius;
    auto* poses = root->AddComponent<Animation>();
    poses->playAutomatically = false;
    poses->AddClip(std::move(idle));
    poses->AddClip(std::move(run));
    root->AddComponent<RagDollManager>();
    root->AddComponent<RagDollController>()->SetEnabled(false);  // let go only by a head shot
    root->AddComponent<Quarry>();
    // Returned so that the builder can set the wandering and hand it to Scoring.
    return root->AddComponent<Enemy>();
}

}  // namespace

// The height is the one Creature gave the capsule. LevelBuilder lifts the root by half of it, so
// in the builders below the ground lies half a height under the origin: at -0.7 for the deer.
float CreatureTemplates::StandingHeight(const GameObject& creature) {
    const auto* walker = creature.GetComponent<CharacterController>();
    return walker ? walker->height : 0.0f;
}

GameObject* CreatureTemplates::Deer() {
    return SceneParts::Template("Deer", [](GameObject* root) {
        Enemy* mover = Creature(root, Height, 0.45f, Idle(), Run());
        mover->PatolDistance = 3.0f;
        mover->Speed = 1.5f;
        mover->AiDelayMax = 6.0f;

        GameObject* closeUp = TargetTemplates::CloseUpCamera(root, {0.0f, 0.7f, -3.5f});
        GameObject* body = SceneParts::Part(root, "Body", PrimitiveMesh::Box, kCoat, {0.0f, 0.25f, 0.0f},
                                            {0.5f, 0.55f, 1.3f});
        // Measured in the body's own scale: -0.42 of 0.55 is about 0.23 below its centre, and 0.2
        // of it is 0.11 thick, so the belly shows about 1 cm beneath the coat.
        SceneParts::Part(body, "Belly", PrimitiveMesh::Box, kBelly, {0.0f, -0.42f, 0.0f}, {0.9f, 0.2f, 0.9f});
        Scoring(body, BodyScore, mover, closeUp);
        // An unscaled joint at the foot of the neck. Neck and head both hang from it, so grazing
        // turns them as one and neither is stretched by the other's size.
        GameObject* neckPivot = SceneParts::Child(root, "NeckPivot", {0.0f, 0.45f, 0.55f});
        GameObject* neck = SceneParts::Part(neckPivot, "Neck", PrimitiveMesh::Box, kCoat, {0.0f, 0.2f, 0.1f},
                                            {0.22f, 0.5f, 0.22f});
        neck->transform()->SetLocalEulerAngles({-25.0f, 0.0f, 0.0f});
        Scoring(neck, NeckScore, mover, closeUp);
        GameObject* head = SceneParts::Part(neckPivot, "Head", PrimitiveMesh::Box, kCoat,
                                            {0.0f, 0.48f, 0.25f}, {0.22f, 0.24f, 0.42f});
        Scoring<VitalSpot>(head, HeadScore, mover, closeUp);
        // The tilt has the opposite sign to the side, which leans each antler outwards.
        for (float side : {-1.0f, 1.0f})
            SceneParts::Part(head, "Antler", PrimitiveMesh::Box, kAntler, {side * 0.35f, 1.2f, -0.2f},
                             {0.15f, 1.3f, 0.15f})
                ->transform()
                ->SetLocalEulerAngles({0.0f, 0.0f, side * -25.0f});
        for (int i = 0; i < 4; ++i) {
            // For example, i = 2 gives x = -0.17 and z = -0.5, the back left leg.
            const float x = (i % 2 ? 1.0f : -1.0f) * 0.17f, z = (i < 2 ? 1.0f : -1.0f) * 0.5f;
            // The hip sits at the top of the leg, so a swing turns the leg about its upper end,
            // not its middle.
            GameObject* hip = SceneParts::Child(root, kLegs[i], {x, 0.0f, z});
            SceneParts::Part(hip, "Leg", PrimitiveMesh::Cylinder, kCoat, {0.0f, -0.35f, 0.0f},
                             {0.09f, 0.35f, 0.09f});
        }
    });
}

GameObject* CreatureTemplates::GoldenRabbit() {
    return SceneParts::Template("GoldenRabbit", [](GameObject* root) {
        Enemy* mover = Creature(root, RabbitHeight, 0.2f, Sit(), Hop());
        // Must follow Creature, which adds the Quarry.
        root->GetComponent<Quarry>()->golden = true;
        mover->PatolDistance = 2.0f;
        mover->Speed = 2.5f;
        mover->AiDelayMax = 4.0f;

        GameObject* closeUp = TargetTemplates::CloseUpCamera(root, {0.0f, 0.3f, -2.0f});
        // Left unscaled, unlike the deer's body, because back, tail and head all hang from it: a
        // hop lifts them together and none takes on the back's proportions.
        GameObject* body = SceneParts::Child(root, "Body", {0.0f, 0.02f, 0.0f});
        GameObject* back = SceneParts::Part(body, "Back", PrimitiveMesh::Sphere, kGold, {0.0f, 0.0f, 0.0f},
                                            {0.3f, 0.28f, 0.42f});
        Scoring(back, BodyScore, mover, closeUp);
        SceneParts::Part(body, "Tail", PrimitiveMesh::Sphere, kGoldPale, {0.0f, 0.04f, -0.22f},
                         {0.1f, 0.1f, 0.1f});
        GameObject* head = SceneParts::Part(body, "Head", PrimitiveMesh::Sphere, kGold, {0.0f, 0.16f, 0.2f},
                                            {0.17f, 0.17f, 0.2f});
        Scoring<VitalSpot>(head, HeadScore, mover, closeUp);
        for (float side : {-1.0f, 1.0f}) {
            // Sit finds these joints by name. The box above each is 1.6 head units tall and
            // centred 0.8 up, so its foot rests on the joint and the ear turns from its base.
            GameObject* ear =
                SceneParts::Child(head, side < 0 ? "EarLeft" : "EarRight", {side * 0.25f, 0.4f, -0.1f});
            SceneParts::Part(ear, "Ear", PrimitiveMesh::Box, kGold, {0.0f, 0.8f, 0.0f}, {0.22f, 1.6f, 0.12f});
        }
        for (int i = 0; i < 4; ++i) {
            const float x = (i % 2 ? 1.0f : -1.0f) * 0.09f, z = (i < 2 ? 1.0f : -1.0f) * 0.13f;
            // Hung from the root, where SwingLegs looks for it, so the hop raises the body but not
            // the hips.
            GameObject* hip = SceneParts::Child(root, kLegs[i], {x, -0.06f, z});
            SceneParts::Part(hip, "Leg", PrimitiveMesh::Box, kGold, {0.0f, -0.08f, 0.0f},
                             {0.06f, 0.16f, 0.08f});
        }
    });
}

}  // namespace stel
