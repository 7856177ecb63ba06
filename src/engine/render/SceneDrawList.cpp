/*
 * Gathers what one frame draws: a view for each camera that can show, with its meshes and particle
 * systems, and a single light. Renderers and particle systems are collected once and filtered per
 * camera by layer. The list holds plain pointers to cameras, materials and systems, so it must not
 * outlive them.
 */
#include "engine/render/SceneDrawList.h"

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/render/ActiveComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace stel {

namespace {
bool Sees(const Camera& camera, const GameObject& go) {
    // The mask keeps the shift within 0 to 31; layer 33 would test bit 1.
    return (camera.cullingMask & (1 << (go.layer & 31))) != 0;
}

// A camera over the whole screen that clears to its sky or colour paints every pixel, so nothing drawn
// before it shows.
bool HidesCamerasBelow(const Camera& camera) {
    const Rect& r = camera.rect;
    bool paintsEveryPixel =
        camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor;
    return paintsEveryPixel && r.x <= 0.0f && r.y <= 0.0f && r.max().x >= 1.0f && r.max().y >= 1.0f;
}

CameraView ViewOf(const Camera& camera, const std::vector<MeshRenderer*>& renderers,
                  const std::vector<ParticleSystem*>& particles) {
    CameraView v;
    v.camera = &camera;
    v.view = camera.worldToCameraMatrix();
    v.projection = camera.projectionMatrix();
    v.eye = camera.transform()->position();
    for (MeshRenderer* r : renderers) {
        if (!r->sharedMaterial || !Sees(camera, *r->gameObject())) continue;
        const Transform& t = *r->transform();
        MeshDraw d{r->mesh, r->sharedMaterial.get(),
                   Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale()),
                   Vector3::Distance(t.position(), v.eye)};
        (d.material->color.a < 0.999f ? v.transparent : v.opaque).push_back(d);
    }
    // Farthest first, so nearer surfaces blend over those behind them. The stable sort keeps equal
    // distances in collected order, which stops them swapping between frames.
    std::stable_sort(v.transparent.begin(), v.transparent.end(),
                     [](const MeshDraw& a, const MeshDraw& b) { return a.distance > b.distance; });
    for (ParticleSystem* p : particles)
        if (p->particleCount() > 0 && Sees(camera, *p->gameObject())) v.particles.push_back(p);
    return v;
}
}  // namespace

SceneDrawList SceneDrawList::Collect() {
    SceneDrawList list;
    std::vector<MeshRenderer*> renderers = ActiveComponents<MeshRenderer>();
    std::vector<ParticleSystem*> particles = ActiveComponents<ParticleSystem>();
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Searches from the last camera back. With cameras A, B, C and B covering the screen, base()
    // points at C and prev steps back to B, so B and C get views. If none covers, all do.
    auto top =
        std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* c) { return HidesCamerasBelow(*c); });
    for (auto it = top == cameras.rend() ? cameras.begin() : std::prev(top.base()); it != cameras.end(); ++it)
        list.views.push_back(ViewOf(**it, renderers, particles));
    // Only the first active light counts; with none, the list's default light stays.
    for (Light* light : ActiveComponents<Light>()) {
        list.light.towardLight = -light->transform()->forward();
        list.light.color = Color{light->color.r * light->intensity, light->color.g * light->intensity,
                                 light->color.b * light->intensity, 1.0f};
        break;
    }
    return list;
}

bool SceneDrawList::PaintsEveryPixel() const {
    // Checking the first view is enough, as Collect starts at the last covering camera whenever
    // there is one.
    return !views.empty() && HidesCamerasBelow(*views.front().camera);
}

}  // namespace stel
