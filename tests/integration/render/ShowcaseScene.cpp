/*
 * Lays out a shooting range from primitives along the z axis, with the camera at the origin at eye
 * height 1.6. Shape places one coloured mesh, and TargetStand combines several into a target.
 * Build puts everything at fixed or computed positions without random numbers, so repeated runs
 * give the same layout. Calling it twice would add a second set of objects.
 */
#include "tests/integration/render/ShowcaseScene.h"

#include "art/GamePictures.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"

namespace stel {

namespace {
MeshRenderer* Shape(const char* name, PrimitiveMesh mesh, Vector3 position, Vector3 scale, Color color) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->SetColor(color);
    return r;
}

void TargetStand(float distance, float x) {
    Color wood = Color::FromRGBA8(120, 84, 52);
    Shape("Leg", PrimitiveMesh::Box, {x - 0.6f, 0.75f, distance + 0.05f}, {0.08f, 1.5f, 0.08f}, wood);
    Shape("Leg", PrimitiveMesh::Box, {x + 0.6f, 0.75f, distance + 0.05f}, {0.08f, 1.5f, 0.08f}, wood);
    Shape("Board", PrimitiveMesh::Box, {x, 1.6f, distance + 0.06f}, {1.4f, 1.4f, 0.05f},
          Color::FromRGBA8(200, 190, 160));
    // The face must be nearest the camera or the wood would cover it. For a stand at 25, the face
    // is at 24.99, the legs begin at 25.01 and the board at 25.035.
    MeshRenderer* face =
        Shape("Face", PrimitiveMesh::Disc, {x, 1.6f, distance - 0.01f}, {1.2f, 1.2f, 1.0f}, Color::white());
    face->material().mainTexture = GamePictures::Get("target");
}
}  // namespace

void ShowcaseScene::Build() {
    // Fog begins at 40, so the target at 25 stays clear while those at 50 are just inside it.
    RenderSettings::fog = true;
    RenderSettings::fogStartDistance = 40.0f;
    RenderSettings::fogEndDistance = 400.0f;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0.0f, 1.6f, 0.0f});
    cam->transform()->SetEulerAngles({2.0f, 0.0f, 0.0f});
    cam->AddComponent<Camera>()->fieldOfView = 40.0f;

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->intensity = 1.0f;

    Shape("Ground", PrimitiveMesh::Plane, {0.0f, 0.0f, 100.0f}, {20.0f, 1.0f, 40.0f},
          Color::FromRGBA8(92, 140, 70));
    // Its top is 0.02 above the ground, which keeps the two surfaces from flickering through each
    // other. It runs from z 0 to 50.
    Shape("Lane", PrimitiveMesh::Box, {0.0f, 0.01f, 25.0f}, {3.0f, 0.02f, 50.0f},
          Color::FromRGBA8(170, 150, 110));
    TargetStand(25.0f, 0.0f);
    TargetStand(50.0f, -4.0f);
    TargetStand(50.0f, 4.0f);
    for (int i = 0; i < 6; ++i) {
        float x = -2.5f + i;
        Shape("Table", PrimitiveMesh::Box, {x, 0.45f, 15.0f}, {0.9f, 0.9f, 0.6f},
              Color::FromRGBA8(110, 80, 50));
        // A cylinder's y scale acts as its half height here: 1.05 - 0.15 = 0.9 is the table top,
        // and 1.05 + 0.15 = 1.2 is where the neck begins.
        Shape("Bottle", PrimitiveMesh::Cylinder, {x, 1.05f, 15.0f}, {0.12f, 0.15f, 0.12f},
              Color{0.1f, 0.55f, 0.25f, 0.8f});
        Shape("Neck", PrimitiveMesh::Cylinder, {x, 1.28f, 15.0f}, {0.05f, 0.08f, 0.05f},
              Color{0.1f, 0.55f, 0.25f, 0.8f});
    }
    for (int m = 1; m <= 4; ++m) {
        MeshRenderer* board = Shape("Marker", PrimitiveMesh::Quad, {-2.2f, 0.5f, m * 25.0f},
                                    {0.8f, 0.4f, 1.0f}, Color::white());
        board->material().mainTexture = GamePictures::Get("distance_" + std::to_string(m * 25));
        // Reaches up to 0.3, the lower edge of the board, and sits slightly behind it.
        Shape("Post", PrimitiveMesh::Box, {-2.2f, 0.15f, m * 25.0f + 0.05f}, {0.06f, 0.3f, 0.06f},
              Color::grey());
    }
    for (int t = 0; t < 30; ++t) {
        // Alternates sides and shifts x by 0 to 2 to break up the rows: t = 0, 1, 2 give x = -14,
        // 15, -12 at z = 30, 39, 48.
        float z = 30.0f + t * 9.0f, x = (t % 2 ? 14.0f : -14.0f) + (t % 3);
        Shape("Trunk", PrimitiveMesh::Cylinder, {x, 1.5f, z}, {0.4f, 1.5f, 0.4f},
              Color::FromRGBA8(90, 62, 40));
        Shape("Crown", PrimitiveMesh::Sphere, {x, 4.0f, z}, {3.0f, 3.5f, 3.0f},
              Color::FromRGBA8(50, 110, 50));
    }
    GameObject* smoke = GameObject::Create("Smoke");
    smoke->transform()->SetPosition({1.5f, 1.2f, 8.0f});
    // Brings the emitter's z axis to within 10 degrees of vertical.
    smoke->transform()->SetEulerAngles({-80.0f, 0.0f, 0.0f});
    auto* puff = smoke->AddComponent<ParticleSystem>();
    puff->startColor = {0.85f, 0.85f, 0.85f, 0.6f};
    puff->endColor = {0.9f, 0.9f, 0.9f, 0.0f};
    puff->startSpeed = 0.8f;
    puff->startSize = 0.3f;
    puff->endSize = 1.2f;
    puff->startLifetime = 2.5f;
    // With a lifetime of 2.5 seconds, about 50 particles are alive once the puff has settled.
    puff->rateOverTime = 20.0f;
}

}  // namespace stel
