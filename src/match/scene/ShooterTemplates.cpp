/*
 * Builds the object trees of a shooter, its bullet, the muzzle flash and the dust of a miss, each
 * through SceneParts::Template under its own name. A shooter has a first-person branch with
 * working rifles and a third-person body with dummy rifles, and one PlayerInputController on the
 * root is handed to both. Both branches end the build inactive, so code elsewhere has to switch on
 * the one it wants. The rifles of both branches refer to the Bullet template, and the bullet
 * carries its own cameras, tracer, wake and miss dust.
 */
#include "match/scene/ShooterTemplates.h"

#include "art/AudioClips.h"
#include "art/RifleDesign.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "match/BulletTracer.h"
#include "match/DummyGunController.h"
#include "match/FPSController.h"
#include "match/Gun.h"
#include "match/GunHanddle.h"
#include "match/MuzzleFlash.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match/RifleRecoil.h"
#include "match/SC_Bullet.h"
#include "match/SC_BulletCamera.h"
#include "match/scene/RifleModel.h"
#include "match/scene/SceneParts.h"
#include "match/scene/ShooterBody.h"
#include "services/net/NetworkView.h"

namespace stel {

namespace {
// The bullet cameras ride a hand's width behind the bullet, so they see from closer than a view camera.
constexpr float kBulletCameraClip = 0.05f;
constexpr Color kTracerGlow{1.0f, 0.85f, 0.5f};

// The camera is set up first and the object switched off last, so whoever wants this view has to
// activate the object, not the component.
GameObject* HiddenCamera(GameObject* parent, const std::string& name, Vector3 at, float depth) {
    GameObject* obj = SceneParts::Child(parent, name, at);
    auto* camera = obj->AddComponent<Camera>();
    camera->depth = depth;
    camera->fieldOfView = 40.0f;
    obj->SetActive(false);
    return obj;
}

// The index counts from 0 but rifle names and models count from 1: index 0 builds "Rifle_1" with
// model 1. The model and the muzzle end must be asked for with the same number, or shots would
// leave from a point off the barrel.
Gun* AddRifle(GameObject* view, Camera* camera, FPSController* look, PlayerInputController* owner,
              int index) {
    // The rifle hangs from the view camera's object, so it turns with the player's look and keeps
    // its place on screen.
    GameObject* rifle = SceneParts::Child(view, "Rifle_" + std::to_string(index + 1), {0.2f, -0.19f, 0.4f});
    GameObject* model = RifleModel::Build(rifle, index + 1);
    GameObject* muzzle = SceneParts::Child(rifle, "Muzzle", RifleDesign::MuzzleEnd(index + 1));
    auto* gun = rifle->AddComponent<Gun>();
    gun->recoil = rifle->AddComponent<RifleRecoil>();
    gun->MuzzleFX = ShooterTemplates::MuzzleFlash();
    gun->Bullets = ShooterTemplates::Bullet();
    gun->NormalCamera = camera;
    gun->bulletExitPoint = muzzle->transform();
    // Each step is narrower than the camera's normal 60 degrees set in Shooter. The last, 12
    // degrees, magnifies about 5.5 times: tan 30 over tan 6.
    gun->ZoomFOVLists = {40.0f, 25.0f, 12.0f};
    gun->inputController = owner;
    gun->fpsController = look;
    gun->model = model;
    gun->audioSource = rifle->AddComponent<AudioSource>();
    gun->SoundFire = AudioClips::Get("shot");
    return gun;
}

// Builds the body others see and its three dummy rifles. They share one place at the shoulder, and
// their order in dummyGuns follows the model number, entry 0 holding model 1.
void AddThirdPersonModel(GameObject* root, PlayerInputController* input) {
    GameObject* body = SceneParts::Child(root, "TPS");
    ShooterBody::Build(body);
    input->tpsSceneObject = body;
    for (int i = 0; i < 3; ++i) {
        GameObject* gun =
            SceneParts::Child(body, "DummyGun_" + std::to_string(i + 1), ShooterBody::ShoulderedRifle);
        RifleModel::Build(gun, i + 1);
        auto* rifle = gun->AddComponent<DummyGunController>();
        rifle->aiBulletTransform =
            SceneParts::Child(gun, "Muzzle", RifleDesign::MuzzleEnd(i + 1))->transform();
        rifle->Bullets = ShooterTemplates::Bullet();
        rifle->GunCameraAI = HiddenCamera(gun, "GunCameraAI", {0.2f, 0.15f, -0.6f}, 1.0f);
        rifle->inputController = input;
        rifle->audiosource = gun->AddComponent<AudioSource>();
        rifle->SoundGunFire = AudioClips::Get("shot");
        input->dummyGuns.push_back(rifle);
    }
    // Switched off after the rifles are wired, so the branch is complete before it is hidden.
    body->SetActive(false);
}
}  // namespace

// The weapon id goes into the template's name alone; the tree itself depends on weaponCount, which
// is captured by value.
GameObject* ShooterTemplates::Shooter(int weaponId, int weaponCount) {
    return SceneParts::Template(TemplateName(weaponId), [weaponCount](GameObject* root) {
        root->AddComponent<NetworkView>();
        root->AddComponent<PlayerController>();
        // Made before both branches because the rifles and the dummies keep a pointer to it.
        auto* input = root->AddComponent<PlayerInputController>();
        GameObject* fps = SceneParts::Child(root, "FPS", {0, EyeHeight, 0});
        GameObject* view = SceneParts::Child(fps, "ViewCamera");
        view->tag = "MainCamera";
        auto* camera = view->AddComponent<Camera>();
        camera->fieldOfView = 60.0f;
        camera->farClipPlane = 2000.0f;
        auto* look = fps->AddComponent<FPSController>();
        look->view = view->transform();
        auto* holder = fps->AddComponent<GunHanddle>();
        holder->Cameras.push_back(camera);
        // Guns are stored in index order, so entry i of the holder is the rifle with model i + 1.
        for (int i = 0; i < weaponCount; ++i)
            holder->Guns.push_back(AddRifle(view, camera, look, input, i));
        input->fpsSceneObject = fps;
        input->gunHanddle = holder;
        input->FPSmotor = look;
        fps->SetActive(false);
        AddThirdPersonModel(root, input);
    });
}

// A single burst: with no loop and no steady rate nothing follows the first 24 puffs, which grow
// and fade to nothing within 1.2 seconds.
GameObject* ShooterTemplates::MissDust() {
    return SceneParts::Template("MissDust", [](GameObject* root) {
        auto* dust = root->AddComponent<ParticleSystem>();
        dust->loop = false;
        dust->burstCount = 24;
        dust->rateOverTime = 0.0f;
        dust->startLifetime = 1.2f;
        dust->startSpeed = 1.6f;
        dust->startSize = 0.08f;
        dust->endSize = 0.45f;
        dust->startColor = {0.55f, 0.43f, 0.3f, 0.9f};
        dust->endColor = {0.6f, 0.5f, 0.38f, 0.0f};
        dust->gravityModifier = 0.25f;
        dust->coneAngle = 35.0f;
    });
}

GameObject* ShooterTemplates::MuzzleFlash() {
    return SceneParts::Template("MuzzleFlash", [](GameObject* root) {
        // The namespace is spelled out because inside this struct the bare name means the static
        // function, not the component.
        auto* effect = root->AddComponent<stel::MuzzleFlash>();
        // A hot ball of fire just ahead of the muzzle, past the near plane of the camera that rides behind
        // the bullet; unlit so it glows in any light.
        GameObject* flash = SceneParts::Child(root, "Flash");
        SceneParts::Part(flash, "Core", PrimitiveMesh::Sphere, {1.0f, 0.85f, 0.45f}, {0, 0, 0.2f},
                         {0.035f, 0.035f, 0.1f})
            ->GetComponent<MeshRenderer>()
            ->material()
            .unlit = true;
        effect->flash = flash;
        GameObject* smoke = SceneParts::Child(root, "Smoke");
        auto* puff = smoke->AddComponent<ParticleSystem>();
        puff->loop = false;
        // The smoke does not start with the object; it waits for the component that receives it
        // below.
        puff->playOnAwake = false;
        puff->burstCount = 14;
        puff->rateOverTime = 0.0f;
        puff->startLifetime = 1.4f;
        puff->startSpeed = 0.35f;
        puff->startSize = 0.04f;
        puff->endSize = 0.25f;
        puff->startColor = {0.85f, 0.85f, 0.82f, 0.55f};
        puff->endColor = {0.8f, 0.8f, 0.8f, 0.0f};
        puff->gravityModifier = -0.02f;
        puff->coneAngle = 30.0f;
        effect->smoke = puff;
    });
}

GameObject* ShooterTemplates::Bullet() {
    return SceneParts::Template("Bullet", [](GameObject* root) {
        auto* bullet = root->AddComponent<SC_Bullet>();
        // Speed and look-ahead are bound by the assertion in the header. At 300 units a step is
        // 0.2 * 0.02 * 300 = 1.2 times the fast-hit factor, so a ray of 10 allows a factor of up
        // to about 8.3.
        bullet->speed = BulletSpeed;
        bullet->runningLenght = LookAhead;
        GameObject* shown = SceneParts::Child(root, "RealBullet");
        GameObject* mesh = SceneParts::Part(shown, "Slug", PrimitiveMesh::Sphere, {0.8f, 0.65f, 0.3f}, {},
                                            {0.02f, 0.02f, 0.06f});
        // The box keeps unit size, so a scale set on it through the tracer's streak is its size in
        // the bullet's own units.
        GameObject* glow =
            SceneParts::Part(shown, "Tracer", PrimitiveMesh::Box, kTracerGlow, {}, Vector3::one());
        glow->GetComponent<MeshRenderer>()->material().unlit = true;
        auto* tracer = shown->AddComponent<BulletTracer>();
        tracer->bullet = bullet;
        tracer->streak = glow->transform();
        bullet->realBullet = shown;

        GameObject* hit = HiddenCamera(root, "HitCamera", {0.05f, 0.04f, -0.25f}, 2.0f);
        auto* follow = hit->AddComponent<SC_BulletCamera>();
        follow->ScBullet = bullet;
        follow->renderer = mesh->GetComponent<MeshRenderer>();
        AnimationClip approachClip;
        approachClip.name = "BulletCamera";
        approachClip.length = BulletCameraClip;
        // The event comes 1.0 second into a clip of 1.2, leaving 0.2 seconds after it. It is
        // matched by its text, so renaming the handler means changing this string too.
        approachClip.AddEvent(BulletCameraSpeedUpAt, "OnSpeedUPAnimation");
        hit->AddComponent<Animation>()->AddClip(approachClip);
        bullet->hitCamera = hit;
        bullet->fastHitCamera = HiddenCamera(root, "FastHitCamera", {0.4f, 0.15f, -1.2f}, 2.0f);
        // Runs after both cameras exist, since the fast one is read back from the bullet. Both get
        // the short near plane and both are listed as the tracer's riders.
        for (GameObject* follower : {hit, bullet->fastHitCamera.get()}) {
            follower->GetComponent<Camera>()->nearClipPlane = kBulletCameraClip;
            tracer->riders.emplace_back(follower->transform());
        }

        GameObject* trail = SceneParts::Child(root, "BulletEffect");
        auto* smoke = trail->AddComponent<ParticleSystem>();
        // A faint wake of air just behind the bullet, seen from the camera a hand's width behind it.
        smoke->startSpeed = 0.0f;
        // At 60 puffs a second living half a second each, about 30 are in the air at once.
        smoke->startLifetime = 0.5f;
        smoke->rateOverTime = 60.0f;
        smoke->startSize = 0.004f;
        smoke->endSize = 0.012f;
        smoke->startColor = {1.0f, 1.0f, 1.0f, 0.35f};
        // Off until something activates bulletEffect, so a bullet does not start out with a wake.
        trail->SetActive(false);
        bullet->bulletEffect = trail;
        bullet->missDust = MissDust();
    });
}

}  // namespace stel
