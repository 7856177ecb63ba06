/*
 * Turns one catalogue record into a Level with its scenery, targets and cameras. Build reads the
 * record first, because the distance places nearly everything else. Targets, blockers, thrower and
 * scenery hang under LevelEnv, while the spawn points and the level camera hang beside it under
 * the root. AddTargets places and scores each target before AddMotion may move it to a new parent,
 * and it also fills in the Level's spawn points and blockers.
 */
#include "match/scene/LevelBuilder.h"

#include "art/GamePictures.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "match/DynamicCameraFocus.h"
#include "match/Level.h"
#include "match/SC_BulletTarget.h"
#include "match/TargetController.h"
#include "match/creatures/Enemy.h"
#include "match/props/ReuseBottle.h"
#include "match/props/Rotator.h"
#include "match/props/SinWaveMover.h"
#include "match/props/ThrowBottles.h"
#include "match/scene/CreatureTemplates.h"
#include "match/scene/SceneParts.h"
#include "match/scene/TargetTemplates.h"

namespace stel {

namespace {
constexpr Color kGrass{0.33f, 0.52f, 0.25f};
constexpr Color kEarth{0.48f, 0.38f, 0.27f};
constexpr Color kMarker{0.95f, 0.95f, 0.9f};
constexpr Color kBlocker{0.2f, 0.2f, 0.25f};
constexpr float kMarkerStep = 10.0f;
constexpr float kBackstopGap = 3.0f;
constexpr Color kChain{0.25f, 0.25f, 0.28f};
constexpr Color kCrate{0.45f, 0.32f, 0.2f};

// A part that is solid as well as visible; SceneParts::Part alone adds no collider. The ground and
// the backstop are made this way.
GameObject* Collidable(GameObject* parent, const std::string& name, Color color, Vector3 at, Vector3 size) {
    GameObject* obj = SceneParts::Part(parent, name, PrimitiveMesh::Box, color, at, size);
    obj->AddComponent<BoxCollider>();
    return obj;
}
}  // namespace

Level* LevelBuilder::Build(GameObject* parent, const std::string& name, const nlohmann::json& record) {
    GameObject* root = SceneParts::Child(parent, name);
    auto* level = root->AddComponent<Level>();
    ReadRecord(*level, record);
    float distance = static_cast<float>(level->Distance);

    GameObject* env = SceneParts::Child(root, "LevelEnv");
    // Switched off before it is filled, so what is added below is not active while it is still
    // being set up.
    env->SetActive(false);
    level->LevelEnv = env;
    AddScenery(env, distance);
    // A record without targets yields a level with no spawn points and no blockers, since
    // AddTargets is what makes them.
    AddTargets(*level, env, record.value("targets", nlohmann::json::array()));
    if (record.contains("thrower")) AddThrower(env, distance, record["thrower"]);

    GameObject* overview = SceneParts::Child(root, "LevelCamera", {6.0f, 4.0f, -6.0f});
    overview->AddComponent<Camera>()->depth = -1.0f;
    // Aims at the middle of the range: for a distance of 50, at z = 25 and 1.5 above the ground.
    overview->transform()->LookAt({0.0f, 1.5f, distance * 0.5f});
    overview->AddComponent<DynamicCameraFocus>();  // drifts while the level waits for its shooter
    level->LevelCamera = overview;
    root->SetActive(false);
    return level;
}

// Each field falls back on the value the Level already has, so a missing key keeps the default;
// only ScoreStarsText becomes empty instead. A key that is present with a type that cannot be
// converted makes the json library throw.
void LevelBuilder::ReadRecord(Level& level, const nlohmann::json& r) {
    level.TotalRound = r.value("TotalRound", level.TotalRound);
    level.Distance = r.value("Distance", level.Distance);
    level.time = r.value("time", level.time);
    level.maxTargetDeviation = r.value("maxTargetDeviation", level.maxTargetDeviation);
    level.AITargetDeviation = r.value("AITargetDeviation", level.AITargetDeviation);
    level.ScoreStarsText = r.value("ScoreStarsText", std::vector<float>{});
}

void LevelBuilder::AddTargets(Level& level, GameObject* env, const nlohmann::json& targets) {
    float distance = static_cast<float>(level.Distance);
    for (const auto& t : targets) {
        std::string kind = t.value("kind", "ring");
        float x = t.value("x", 0.0f), y = t.value("y", 1.5f), scale = t.value("scale", 1.0f);
        // Any kind not named here becomes a ring target.
        GameObject* tmpl = kind == "bottle"          ? TargetTemplates::Bottle()
                           : kind == "plate"         ? TargetTemplates::Plate()
                           : kind == "creature"      ? CreatureTemplates::Deer()
                           : kind == "golden_rabbit" ? CreatureTemplates::GoldenRabbit()
                                                     : TargetTemplates::RingTarget();
        GameObject* target = GameObject::Instantiate(tmpl, env->transform());
        target->transform()->SetLocalPosition({x, y, distance});
        // The order of these branches decides how an entry is read. A creature takes neither
        // "scale" nor "score" from the catalogue, and its own height replaces "y": a deer's root
        // goes to 0.7, half of its 1.4 capsule.
        if (auto* creature = target->GetComponent<Enemy>()) {
            // Its feet on the ground wherever the catalogue says it stands; its parts carry their scores.
            target->transform()->SetLocalPosition(
                {x, 0.5f * CreatureTemplates::StandingHeight(*target), distance});
            creature->PatolDistance = t.value("patrol", creature->PatolDistance);
        } else if (auto* controller = target->GetComponent<TargetController>()) {
            controller->TargetScale = scale;
            // The transform gets twice the catalogue's scale while the controller keeps the plain
            // figure: 0.5 gives a local scale of 1.
            target->transform()->SetLocalScale(Vector3::one() * (2.0f * scale));
        } else {
            target->transform()->SetLocalScale(Vector3::one() * scale);
            // Whatever reaches this branch must carry its SC_BulletTarget on the root of its
            // template.
            target->GetComponent<SC_BulletTarget>()->targetScore = t.value("score", 10);
        }
        // Comes after the placing, because a swing works out its pivot from the position just set.
        if (t.contains("motion")) AddMotion(target, t["motion"]);
        std::string owner = t.value("owner", "");
        // A target with an owner has its shooter straight in front of it: x = 2 gives a spawn at x
        // = 2. Without an owner the shooter stands at the centre line.
        Vector3 spawn{owner.empty() ? 0.0f : x, 0.0f, 0.0f};
        if (owner == "opponent") {
            level.opponentSpawnPoint =
                SceneParts::Child(env->transform()->parent()->gameObject(), "OpponentSpawn", spawn)
                    ->transform();
            // A still point at the catalogue's position: it hangs from the environment, not from
            // the target, so it does not follow any motion.
            level.aiTargetPoint = SceneParts::Child(env, "AITarget", {x, y, distance});
            level.OpponentTargetBlocker = AddBlocker(env, x, y, distance);
        } else if (!level.playerSpawnPoint) {
            // Done once, for the first entry that is not the opponent's; later ones are simply
            // further targets for the same spawn.
            level.playerSpawnPoint =
                SceneParts::Child(env->transform()->parent()->gameObject(), "PlayerSpawn", spawn)
                    ->transform();
            level.playerTargetBlocker = AddBlocker(env, x, y, distance);
        }
    }
}

// A moving target: a sine path up and down, or a pendulum swing from a pivot above it. Each scoring
// collider of the target pauses the motion while a bullet is on its way, so a shot that left on the mark
// stays on it.
void LevelBuilder::AddMotion(GameObject* target, const nlohmann::json& motion) {
    const std::string kind = motion.value("kind", "");
    MonoBehaviour* mover = nullptr;
    if (kind == "sine") {
        auto* sine = target->AddComponent<SinWaveMover>();
        sine->m_amplitude = motion.value("amplitude", sine->m_amplitude);
        sine->m_period = motion.value("period", sine->m_period);
        mover = sine;
    } else if (kind == "swing") {
        const float length = motion.value("length", 3.0f);
        Transform* place = target->transform();
        // The pivot goes straight above the target under the same parent, so the target does not
        // appear to move: at y = 1.5 with length 3, the pivot is at 4.5 and the target hangs 3
        // below it. The parent has to be read before the target is moved to the pivot.
        GameObject* pivot = SceneParts::Child(place->parent()->gameObject(), "SwingPivot",
                                              place->localPosition() + Vector3{0.0f, length, 0.0f});
        place->SetParent(pivot->transform(), false);
        place->SetLocalPosition({0.0f, -length, 0.0f});
        // Centred half way down so that it spans from pivot to target, and set slightly behind
        // them as the shooter sees it.
        SceneParts::Part(pivot, "Chain", PrimitiveMesh::Box, kChain, {0.0f, -length * 0.5f, 0.05f},
                         {0.03f, length, 0.03f});
        // Sits on the pivot, not the target: Rotator turns its own object, and turning the pivot
        // carries chain and target along an arc.
        auto* swing = pivot->AddComponent<Rotator>();
        swing->Angle = motion.value("angle", 10.0f);
        swing->Period = motion.value("period", 1.0f);
        mover = swing;
    } else {
        Debug::LogWarning("Target motion of unknown kind: " + kind);
        // The target stays where it was placed, and its scoring parts keep the behaviour they
        // already pointed to.
        return;
    }
    // The search includes inactive objects because LevelEnv is still switched off at this point.
    for (SC_BulletTarget* scoring : target->GetComponentsInChildren<SC_BulletTarget>(true))
        scoring->monoBehaviour = mover;
}

// A thrower beside the targets lobs bottles across them; a bottle that lands comes back to be thrown
// again. A bottle in the air is worth its score like any other, and stops in the air while a shot is on
// its way to it.
void LevelBuilder::AddThrower(GameObject* env, float distance, const nlohmann::json& settings) {
    GameObject* thrower = SceneParts::Child(
        env, "BottleThrower", {settings.value("x", -3.5f), settings.value("y", 0.3f), distance - 0.5f});
    // Turned by 90 degrees, forward points across the range towards +x, and the negated pitch
    // raises it: 60 throws steeply upwards from the left side.
    thrower->transform()->SetLocalEulerAngles({-settings.value("pitch", 60.0f), 90.0f, 0.0f});
    SceneParts::Part(thrower, "Crate", PrimitiveMesh::Box, kCrate, {0.0f, -0.15f, 0.0f}, {0.5f, 0.3f, 0.5f});
    thrower->SetActive(false);  // wakes with its bottles in hand
    auto* throws = thrower->AddComponent<ThrowBottles>();
    throws->bulletSpeed = settings.value("force", 380.0f);
    throws->RandomValue = settings.value("spread", 40.0f);
    throws->timeToThrow = settings.value("interval", 2.0f);
    const int count = settings.value("bottles", 1);
    for (int i = 0; i < count; ++i) {
        // Placed under the environment, not the thrower, so that a bottle does not take on the
        // thrower's tilt.
        GameObject* bottle = GameObject::Instantiate(TargetTemplates::ThrownBottle(), env->transform());
        bottle->transform()->SetLocalScale(Vector3::one() * settings.value("scale", 1.0f));
        bottle->GetComponent<SC_BulletTarget>()->targetScore = settings.value("score", 10);
        // The two refer to each other: the bottle knows where to return, and the thrower holds the
        // Rigidbody it will throw.
        bottle->GetComponent<ReuseBottle>()->bottlesList = throws;
        throws->bottles.emplace_back(bottle->GetComponent<Rigidbody>());
        bottle->SetActive(false);
    }
    thrower->SetActive(true);
}

// A screen only: it hides the target from view while it is not that shooter's turn, and stops no bullet.
GameObject* LevelBuilder::AddBlocker(GameObject* env, float x, float y, float distance) {
    // Stands 1 m nearer the shooter than the target, at z = 49 for a distance of 50.
    GameObject* blocker = SceneParts::Part(env, "TargetBlocker", PrimitiveMesh::Box, kBlocker,
                                           {x, y, distance - 1.0f}, {3.0f, 3.0f, 0.1f});
    blocker->layer = TargetTemplates::ScreenLayer;
    blocker->SetActive(false);
    return blocker;
}

void LevelBuilder::AddScenery(GameObject* env, float distance) {
    // With a distance of 50 this is 56: the ground is centred at z = 25 and 66 long, from -8
    // behind the shooter to 58, past the backstop at 53. Its centre lies half its thickness down,
    // so the surface is at y = 0, where feet and posts stand.
    float length = distance + 2.0f * kBackstopGap;
    GameObject* ground = Collidable(env, "Ground", kGrass, {0.0f, -0.05f, length * 0.5f - kBackstopGap},
                                    {30.0f, 0.1f, length + 10.0f});
    Material& turf = ground->GetComponent<MeshRenderer>()->material();
    turf.mainTexture = GamePictures::Get("grass");
    turf.mainTextureScale = {6.0f, (length + 10.0f) / 5.0f};  // mown stripes 2.5 m wide along the range
    GameObject* backstop =
        Collidable(env, "Backstop", kEarth, {0.0f, 3.0f, distance + kBackstopGap}, {40.0f, 12.0f, 1.0f});
    Material& bank = backstop->GetComponent<MeshRenderer>()->material();
    bank.mainTexture = GamePictures::Get("earth");
    // Repeats the picture every 5 m both ways, 40 / 8 across and 12 / 2.4 up, so it is not
    // stretched.
    bank.mainTextureScale = {8.0f, 2.4f};
    // Stops short of the targets: a distance of 50 gives markers at 10, 20, 30 and 40, and one of
    // 10 or less gives none.
    for (float z = kMarkerStep; z < distance; z += kMarkerStep) {
        GameObject* marker =
            SceneParts::Child(env, "Marker_" + std::to_string(static_cast<int>(z)), {-5.0f, 0, z});
        SceneParts::Part(marker, "Post", PrimitiveMesh::Box, kMarker, {0, 0.4f, 0}, {0.1f, 0.8f, 0.1f});
        // The sign is 0.04 thick, so its near face is at z = -0.02. The board at -0.021 clears it
        // by a millimetre; in the same plane the two would flicker.
        SceneParts::Part(marker, "Sign", PrimitiveMesh::Box, kMarker, {0, 0.9f, 0}, {0.5f, 0.25f, 0.04f});
        // The distance board faces the shooter, just in front of the sign.
        GameObject* board = SceneParts::Part(marker, "Board", PrimitiveMesh::Quad, Color::white(),
                                             {0, 0.9f, -0.021f}, {0.5f, 0.25f, 1.0f});
        board->GetComponent<MeshRenderer>()->material().mainTexture =
            GamePictures::Get("distance_" + std::to_string(static_cast<int>(z)));
    }
}

}  // namespace stel
