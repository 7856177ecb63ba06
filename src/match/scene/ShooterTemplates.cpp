#include "match/scene/ShooterTemplates.h"

#include "art/AudioClips.h"
#include "art/RifleDesign.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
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
#include "services/net/NetworkView.h"

namespace stel {

namespace {
constexpr Color kJacket{0.36f, 0.42f, 0.27f}, kTrousers{0.24f, 0.24f, 0.28f}, kBoots{0.12f, 0.1f, 0.08f},
    kSkin{0.86f, 0.66f, 0.5f}, kCap{0.62f, 0.18f, 0.14f}, kEarMuff{0.1f, 0.1f, 0.1f};
// The rival's rifle sits in the shoulder, its receiver this far in front of it.
constexpr Vector3 kShoulderedRifle{0.17f, 1.47f, 0.45f};

GameObject* HiddenCamera(GameObject* parent, const std::string& name, Vector3 at, float depth) {
    GameObject* obj = SceneParts::Child(parent, name, at);
    auto* camera = obj->AddComponent<Camera>();
    camera->depth = depth;
    camera->fieldOfView = 40.0f;
    obj->SetActive(false);
    return obj;
}

Gun* AddRifle(GameObject* view, Camera* camera, FPSController* look, PlayerInputController* owner,
              int index) {
    GameObject* rifle = SceneParts::Child(view, "Rifle_" + std::to_string(index + 1), {0.2f, -0.19f, 0.4f});
    GameObject* model = RifleModel::Build(rifle, index + 1);
    GameObject* muzzle = SceneParts::Child(rifle, "Muzzle", RifleDesign::MuzzleEnd(index + 1));
    auto* gun = rifle->AddComponent<Gun>();
    gun->recoil = rifle->AddComponent<RifleRecoil>();
    gun->MuzzleFX = ShooterTemplates::MuzzleFlash();
    gun->Bullets = ShooterTemplates::Bullet();
    gun->NormalCamera = camera;
    gun->bulletExitPoint = muzzle->transform();
    gun->ZoomFOVLists = {40.0f, 25.0f, 12.0f};
    gun->inputController = owner;
    gun->fpsController = look;
    gun->model = model;
    gun->audioSource = rifle->AddComponent<AudioSource>();
    gun->SoundFire = AudioClips::Get("shot");
    return gun;
}

// A cylinder from a to b, as thick as given.
void Limb(GameObject* body, const std::string& name, Vector3 a, Vector3 b, float thickness, Color color) {
    const Vector3 along = b - a;
    GameObject* limb = SceneParts::Part(body, name, PrimitiveMesh::Cylinder, color, (a + b) * 0.5f,
                                        {thickness, along.magnitude() / 2, thickness});
    // The cylinder stands along y; face its length along the limb.
    limb->transform()->SetLocalRotation(Quaternion::LookRotation(along) * Quaternion::Euler(90, 0, 0));
}

// A shooter standing at the firing line with the rifle shouldered, looking down +z.
void AddStandingShooter(GameObject* body) {
    using P = PrimitiveMesh;
    for (float side : {-1.0f, 1.0f}) {
        SceneParts::Part(body, "Boot", P::Box, kBoots, {side * 0.13f, 0.05f, 0.04f}, {0.12f, 0.1f, 0.28f});
        Limb(body, "Leg", {side * 0.1f, 0.9f, 0}, {side * 0.13f, 0.1f, 0}, 0.16f, kTrousers);
        SceneParts::Part(body, "EarMuff", P::Sphere, kEarMuff, {0.05f + side * 0.11f, 1.63f, 0.06f},
                         {0.06f, 0.08f, 0.08f});
    }
    SceneParts::Part(body, "Hips", P::Box, kTrousers, {0, 0.92f, 0}, {0.36f, 0.2f, 0.22f});
    SceneParts::Part(body, "Torso", P::Box, kJacket, {0, 1.22f, 0.02f}, {0.42f, 0.5f, 0.25f});
    Limb(body, "Neck", {0.02f, 1.46f, 0.03f}, {0.05f, 1.56f, 0.06f}, 0.09f, kSkin);
    SceneParts::Part(body, "Head", P::Sphere, kSkin, {0.05f, 1.63f, 0.07f}, {0.2f, 0.23f, 0.21f});
    SceneParts::Part(body, "Cap", P::Cylinder, kCap, {0.05f, 1.73f, 0.06f}, {0.21f, 0.035f, 0.21f});
    SceneParts::Part(body, "CapBrim", P::Box, kCap, {0.05f, 1.715f, 0.19f}, {0.18f, 0.015f, 0.12f});
    // Trigger hand on the grip, the other under the forend.
    const Vector3 rightShoulder{0.2f, 1.42f, 0.0f}, rightElbow{0.3f, 1.28f, 0.12f}, grip{0.17f, 1.41f, 0.33f};
    const Vector3 leftShoulder{-0.2f, 1.42f, 0.02f}, leftElbow{-0.05f, 1.24f, 0.35f},
        forend{0.16f, 1.42f, 0.68f};
    Limb(body, "UpperArm", rightShoulder, rightElbow, 0.1f, kJacket);
    Limb(body, "Forearm", rightElbow, grip, 0.085f, kJacket);
    Limb(body, "UpperArm", leftShoulder, leftElbow, 0.1f, kJacket);
    Limb(body, "Forearm", leftElbow, forend, 0.085f, kJacket);
    for (Vector3 hand : {grip, forend})
        SceneParts::Part(body, "Hand", P::Sphere, kSkin, hand, {0.08f, 0.08f, 0.09f});
}

void AddThirdPersonModel(GameObject* root, PlayerInputController* input) {
    GameObject* body = SceneParts::Child(root, "TPS");
    AddStandingShooter(body);
    input->tpsSceneObject = body;
    for (int i = 0; i < 3; ++i) {
        GameObject* gun = SceneParts::Child(body, "DummyGun_" + std::to_string(i + 1), kShoulderedRifle);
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
    body->SetActive(false);
}
}  // namespace

GameObject* ShooterTemplates::Shooter(int weaponId, int weaponCount) {
    return SceneParts::Template(TemplateName(weaponId), [weaponCount](GameObject* root) {
        root->AddComponent<NetworkView>();
        root->AddComponent<PlayerController>();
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
        for (int i = 0; i < weaponCount; ++i)
            holder->Guns.push_back(AddRifle(view, camera, look, input, i));
        input->fpsSceneObject = fps;
        input->gunHanddle = holder;
        input->FPSmotor = look;
        fps->SetActive(false);
        AddThirdPersonModel(root, input);
    });
}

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
        bullet->speed = BulletSpeed;
        bullet->runningLenght = LookAhead;
        GameObject* mesh = SceneParts::Part(root, "RealBullet", PrimitiveMesh::Sphere, {0.8f, 0.65f, 0.3f},
                                            {}, {0.02f, 0.02f, 0.06f});
        bullet->realBullet = mesh;

        GameObject* hit = HiddenCamera(root, "HitCamera", {0.05f, 0.04f, -0.25f}, 2.0f);
        auto* follow = hit->AddComponent<SC_BulletCamera>();
        follow->ScBullet = bullet;
        follow->renderer = mesh->GetComponent<MeshRenderer>();
        AnimationClip approachClip;
        approachClip.name = "BulletCamera";
        approachClip.length = BulletCameraClip;
        approachClip.AddEvent(BulletCameraSpeedUpAt, "OnSpeedUPAnimation");
        hit->AddComponent<Animation>()->AddClip(approachClip);
        bullet->hitCamera = hit;
        bullet->fastHitCamera = HiddenCamera(root, "FastHitCamera", {0.4f, 0.15f, -1.2f}, 2.0f);

        GameObject* trail = SceneParts::Child(root, "BulletEffect");
        auto* smoke = trail->AddComponent<ParticleSystem>();
        smoke->startSpeed = 0.0f;
        smoke->startLifetime = 0.6f;
        smoke->rateOverTime = 60.0f;
        smoke->startSize = 0.03f;
        trail->SetActive(false);
        bullet->bulletEffect = trail;
        bullet->missDust = MissDust();
    });
}

}  // namespace stel
