// What a shot shows and sounds like: the flash at the muzzle, the rifle's jump and settling, one sound for
// each strike on a target, the dust of a miss on the bank.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "art/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "match/BulletTracer.h"
#include "match/MuzzleFlash.h"
#include "match/RifleRecoil.h"
#include "match/SC_Bullet.h"
#include "match/scene/ShooterTemplates.h"
#include "match/scene/TargetTemplates.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// The live objects of that name in the active scene, and the first of them.
std::vector<GameObject*> Named(const std::string& name) {
    // Names must match exactly, so an instantiated template is found only with its "(Clone)"
    // suffix, as Fire does for the dust. The pointers are borrowed from the scene, which owns the
    // objects; ask again after each frame rather than keep the list.
    std::vector<GameObject*> found;
    for (const auto& obj : Engine::Get().activeScene()->objects())
        if (obj->name == name) found.push_back(obj.get());
    return found;
}

// The flash lasts a number of frames, not of scaled seconds, so the same count must hold at full
// speed and at a twentieth of it. Each pass builds its own harness and effect.
TEST(ShotFeelTest, TheMuzzleFlashShowsForItsFramesAtAnySpeedThenLeavesSmoke) {
    for (float timeScale : {1.0f, 0.05f}) {
        testing::Harness game;
        Time::timeScale = timeScale;
        GameObject* fire = GameObject::Instantiate(ShooterTemplates::MuzzleFlash());
        auto* effect = fire->GetComponent<MuzzleFlash>();
        ASSERT_TRUE(effect && effect->flash && effect->smoke);
        // The check comes before the frame runs, so pass 0 sees the flash as it stands right after
        // Instantiate. With flashFrames at 2 it would be seen lit twice, and be off once the
        // second frame has run.
        for (int frame = 0; frame < effect->flashFrames; ++frame) {
            EXPECT_TRUE(effect->flash->activeSelf()) << "frame " << frame << " at " << timeScale;
            game.Frame();
        }
        EXPECT_FALSE(effect->flash->activeSelf()) << timeScale;
        EXPECT_GT(effect->smoke->particleCount(), 0) << timeScale;
        // The scale is a static, so it is put back by hand rather than left slow for whatever runs
        // next.
        Time::timeScale = 1.0f;
    }
}

TEST(ShotFeelTest, TheRifleJumpsBackAndUpThenSettlesWhereItRestedWithinItsTime) {
    testing::Harness game;
    GameObject* rifle = GameObject::Create("Rifle");
    rifle->transform()->SetLocalPosition({0.2f, -0.19f, 0.4f});
    auto* recoil = rifle->AddComponent<RifleRecoil>();
    // A frame passes before the rest pose is read, so the recoil component has run once and the
    // pose is the one it must come back to.
    game.Frame();
    const Vector3 rest = rifle->transform()->localPosition();
    for (int shot = 0; shot < 2; ++shot) {  // a second kick settles at the same place: no creeping
        recoil->Kick();
        // No frame runs between the kick and this check: the rifle jumps back at once by the full
        // distance along its local z, and only the settling takes time.
        EXPECT_NEAR(rifle->transform()->localPosition().z, rest.z - recoil->distance, 1e-5f);
        // The y of the turned forward vector is the sine of the muzzle's climb, so 0.05 asks for
        // roughly 3 degrees or more.
        EXPECT_GT((rifle->transform()->rotation() * Vector3::forward()).y, 0.05f);  // muzzle up
        game.RunFor(recoil->recoverSeconds * 0.5f);
        EXPECT_LT(rifle->transform()->localPosition().z, rest.z);
        EXPECT_FALSE(recoil->atRest());
        // The two runs add up to recoverSeconds, and the extra 0.02 s keeps the rounding to whole
        // frames from ending the wait just short of rest.
        game.RunFor(recoil->recoverSeconds * 0.5f + 0.02f);
        EXPECT_TRUE(recoil->atRest());
        // Both shots are compared with the pose read before the first kick. A recoil that took its
        // rest from wherever the rifle stood when kicked could creep, and the second pass would
        // show it.
        EXPECT_EQ(rifle->transform()->localPosition(), rest);
        EXPECT_NEAR(Quaternion::Angle(rifle->transform()->localRotation(), Quaternion::identity()), 0.0f,
                    1e-3f);
    }
}

// Fires a bullet down +z from `from` and runs until it is long gone; the most sounds of strikes heard at
// once, and the dust raised.
struct ShotOutcome {
    // The sounds are a peak, not a total: the largest number alive in one frame. The clip is the
    // last one seen, kept by shared ownership after its sound object has gone, and null if nothing
    // sounded. The dust flag stays set once raised.
    size_t sounds = 0;
    std::shared_ptr<const AudioClip> clip;
    bool dust = false;
};

// Sounds and dust can be gone by the time the bullet is, so the scene is searched after every
// frame instead of once at the end. Each call fires a new bullet into the same game, so a test can
// shoot several times at one scene.
ShotOutcome Fire(testing::Harness& game, Vector3 from) {
    GameObject::Instantiate(ShooterTemplates::Bullet(), from, Quaternion::LookRotation(Vector3::forward()));
    ShotOutcome out;
    for (int frame = 0; frame < 240; ++frame) {
        game.Frame();
        const auto sounds = Named("SoundHit");
        out.sounds = std::max(out.sounds, sounds.size());
        if (!sounds.empty()) out.clip = sounds.front()->GetComponent<AudioSource>()->clip;
        out.dust = out.dust || !Named("MissDust(Clone)").empty();
    }
    return out;
}

// The target stands at z 0 and the bank behind it at z 5, and both bullets start at z -10. The one
// at x 0 meets the target first and must raise no dust; the one at x 5 passes beside the target
// and reaches the bank, which is scaled to 30 across.
TEST(ShotFeelTest, AStrikeOnTheTargetSoundsOnceAndAMissRaisesDustOnTheBank) {
    testing::Harness game;
    GameObject::Instantiate(TargetTemplates::RingTarget(), {0, 1, 0}, Quaternion::identity());
    GameObject* bank = GameObject::Create("Bank");
    bank->transform()->SetPosition({0, 1, 5});
    bank->transform()->SetLocalScale({30, 10, 1});
    bank->AddComponent<BoxCollider>();
    game.Frame();

    ShotOutcome hit = Fire(game, {0, 1, -10});
    EXPECT_EQ(hit.sounds, 1u);
    EXPECT_EQ(hit.clip, AudioClips::Get("hit"));
    EXPECT_FALSE(hit.dust);

    ShotOutcome miss = Fire(game, {5, 1, -10});
    EXPECT_EQ(miss.sounds, 0u);
    EXPECT_TRUE(miss.dust);
}

// A glow lies under each ring and is lit by switching its renderer on. The test first checks where
// the glows stand, then which of them a bullet 0.35 off centre lights.
TEST(ShotFeelTest, TheStruckRingAloneFlashesInFrontOfThePaintedFace) {
    testing::Harness game;
    GameObject* target =
        GameObject::Instantiate(TargetTemplates::RingTarget(), {0, 1, 0}, Quaternion::identity());
    game.Frame();
    std::map<std::string, MeshRenderer*> glows;  // by ring
    // The glow objects share one name, so the parent ring's name is the key. Two glows under rings
    // of the same name would fall together and fail the count of ten.
    for (GameObject* glow : Named("Glow"))
        glows[glow->transform()->parent()->gameObject()->name] = glow->GetComponent<MeshRenderer>();
    ASSERT_EQ(glows.size(), 10u);
    // The shooter stands at negative z, so a smaller z than the face's means nearer to the
    // shooter, where the paint cannot cover the glow.
    const float faceZ = target->transform()->Find("Face")->position().z;
    for (const auto& [ring, glow] : glows)
        EXPECT_LT(glow->transform()->position().z, faceZ) << ring;

    GameObject::Instantiate(ShooterTemplates::Bullet(), {0.35f, 1, -10},
                            Quaternion::LookRotation(Vector3::forward()));
    // Every ring lit in any of the frames is gathered, so the flash may end before the loop does,
    // and a neighbour lit for a single frame still fails the test.
    std::set<std::string> lit;
    for (int frame = 0; frame < 120; ++frame) {
        game.Frame();
        for (const auto& [ring, glow] : glows)
            if (glow->enabled()) lit.insert(ring);
    }
    EXPECT_EQ(lit, std::set<std::string>{"Ring_7"});
}

// The bullet in flight: its cameras see it from just behind it, nearer than a view camera sees, and its
// tracer is a streak as long as its speed draws it, except where a camera rides close behind.
TEST(ShotFeelTest, TheBulletIsInViewOfItsCamerasAndTrailsATracerAsLongAsItsSpeed) {
    testing::Harness game;
    GameObject* bullet =
        GameObject::Instantiate(ShooterTemplates::Bullet(), {0, 1, 0}, Quaternion::identity());
    auto* flight = bullet->GetComponent<SC_Bullet>();
    const Vector3 slug = bullet->transform()->Find("RealBullet")->Find("Slug")->position();
    for (const Ref<GameObject>& rider : {flight->hitCamera, flight->fastHitCamera}) {
        const Camera* camera = rider->GetComponent<Camera>();
        const float ahead =
            Vector3::Dot(slug - rider->transform()->position(), rider->transform()->forward());
        EXPECT_GT(ahead, camera->nearClipPlane) << rider->name << " sees the bullet";
    }
    auto* tracer = flight->realBullet->GetComponent<BulletTracer>();
    ASSERT_TRUE(tracer && tracer->streak);
    const struct {
        float speedMultiplier;
        GameObject* riding;
        float length;
    } cases[] = {
        {100.0f, nullptr, flight->speed * 100.0f * tracer->seconds},  // a miss seen from the rifle
        {1e6f, nullptr, tracer->maxLength},
        {280.0f, flight->fastHitCamera.get(),
         std::fabs(flight->fastHitCamera->transform()->localPosition().z) - tracer->clearance},
        {1.0f, flight->hitCamera.get(), 0.0f},  // the slowed approach, the camera a hand's width behind
    };
    for (const auto& c : cases) {
        flight->speedMultiplier = c.speedMultiplier;
        SetActiveIfAlive(flight->hitCamera, c.riding == flight->hitCamera.get());
        SetActiveIfAlive(flight->fastHitCamera, c.riding == flight->fastHitCamera.get());
        tracer->LateUpdate();
        EXPECT_NEAR(tracer->Length(), std::min(c.length, tracer->maxLength), 1e-4f) << c.speedMultiplier;
        EXPECT_NEAR(tracer->streak->localScale().z, std::max(tracer->Length(), tracer->width), 1e-4f);
        EXPECT_NEAR(tracer->streak->localPosition().z, -0.5f * tracer->Length(), 1e-4f)
            << "behind the bullet";
    }
}

}  // namespace
}  // namespace stel
