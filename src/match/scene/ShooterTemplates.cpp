#include "match/scene/ShooterTemplates.h"

#include "art/AudioClips.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "match/DummyGunController.h"
#include "match/FPSController.h"
#include "match/Gun.h"
#include "match/GunHanddle.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match/SC_Bullet.h"
#include "match/SC_BulletCamera.h"
#include "match/scene/RifleModel.h"
#include "match/scene/SceneParts.h"
#include "services/net/NetworkView.h"

namespace stel {

namespace {
constexpr Color kSteel{0.25f, 0.27f, 0.3f};
constexpr Color kCloth{0.35f, 0.4f, 0.25f};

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
    GameObject* rifle = SceneParts::Child(view, "Rifle_" + std::to_string(index + 1), {0.18f, -0.15f, 0.35f});
    GameObject* model = RifleModel::Build(rifle, index + 1);
    GameObject* muzzle = SceneParts::Child(rifle, "Muzzle", {0.0f, 0.02f, 0.5f});
    auto* gun = rifle->AddComponent<Gun>();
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

void AddThirdPersonModel(GameObject* root, PlayerInputController* input) {
    GameObject* body =
        SceneParts::Part(root, "TPS", PrimitiveMesh::Cylinder, kCloth, {0, 0.9f, 0}, {0.5f, 0.9f, 0.5f});
    input->tpsSceneObject = body;
    for (int i = 0; i < 3; ++i) {
        float length = 1.0f + 0.2f * i;
        GameObject* gun = SceneParts::Child(body, "DummyGun_" + std::to_string(i + 1), {0.3f, 0.35f, 0.4f});
        SceneParts::Part(gun, "Model", PrimitiveMesh::Box, kSteel, {}, {0.08f, 0.1f, length});
        auto* rifle = gun->AddComponent<DummyGunController>();
        rifle->aiBulletTransform =
            SceneParts::Child(gun, "Muzzle", {0, 0.03f, length * 0.5f + 0.05f})->transform();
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
    });
}

}  // namespace stel
