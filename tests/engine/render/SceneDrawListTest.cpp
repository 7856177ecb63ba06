/*
 * Builds small scenes and checks what SceneDrawList::Collect gathers from them: one view per
 * camera that still shows, each with opaque and transparent meshes, and a single light. Collect
 * takes no arguments and reads the live scene, so a test must set up its objects first and collect
 * afterwards. The last test leaves the draw list aside and covers how copied renderers share a
 * material.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneDrawList.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

class SceneDrawListTest : public ::testing::Test {
public:
    SceneDrawListTest() { camera = GameObject::Create("Camera")->AddComponent<Camera>(); }
    // The camera stays at its default place, so a mesh's z is also its distance from the camera.
    // The alpha of the colour decides whether it lands among the opaque or the transparent meshes.
    MeshRenderer* Mesh(const char* name, Vector3 at, Color c = Color::white()) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetColor(c);
        return r;
    }
    testing::Harness h;
    Camera* camera;
};

// All four meshes stand at the same spot, and each of the three hidden ones breaks just one
// condition, so a failure points to that condition.
TEST_F(SceneDrawListTest, OnlyEnabledRenderersOnActiveObjectsInTheCamerasLayersAreDrawn) {
    MeshRenderer* shown = Mesh("shown", {0, 0, 5});
    Mesh("disabled", {0, 0, 5})->SetEnabled(false);
    Mesh("inactive", {0, 0, 5})->gameObject()->SetActive(false);
    MeshRenderer* otherLayer = Mesh("layer 3", {0, 0, 5});
    otherLayer->gameObject()->layer = 3;
    // Clears bit 3 and leaves the other bits set, so layer 3 is hidden while the layer new objects
    // start in stays visible.
    camera->cullingMask = ~(1 << 3);
    SceneDrawList list = SceneDrawList::Collect();
    ASSERT_EQ(list.views.size(), 1u);
    ASSERT_EQ(list.views[0].opaque.size(), 1u);
    EXPECT_EQ(list.views[0].opaque[0].material, shown->sharedMaterial.get());
    EXPECT_TRUE(list.views[0].transparent.empty());
}

// The glass is created at 2, 20 and 8, an order sorted neither way, so creation order cannot pass
// for the expected 20, 8, 2. Blending needs far to near because each pane mixes with what is
// already behind it. The wall is farthest of all, yet it goes into the opaque list.
TEST_F(SceneDrawListTest, SeeThroughMeshesDrawFarToNearAfterTheOpaqueOnes) {
    Mesh("near glass", {0, 0, 2}, {1, 1, 1, 0.5f});
    Mesh("far glass", {0, 0, 20}, {1, 1, 1, 0.5f});
    Mesh("mid glass", {0, 0, 8}, {1, 1, 1, 0.5f});
    Mesh("wall", {0, 0, 30});
    // The view is copied out because the collected list is a temporary that ends with this
    // statement.
    CameraView v = SceneDrawList::Collect().views.at(0);
    ASSERT_EQ(v.transparent.size(), 3u);
    EXPECT_FLOAT_EQ(v.transparent[0].distance, 20.0f);
    EXPECT_FLOAT_EQ(v.transparent[1].distance, 8.0f);
    EXPECT_FLOAT_EQ(v.transparent[2].distance, 2.0f);
    EXPECT_EQ(v.opaque.size(), 1u);
}

// A camera painted over by a later one that fills the screen with its sky or colour is not drawn at all;
// one the later camera leaves room for (a smaller rect, a depth-only or no clear) still is.
TEST(SceneDrawListViews, CamerasWhollyPaintedOverByALaterOneAreLeftOut) {
    struct Layer {
        CameraClearFlags clear;
        Rect rect;
    };
    // Camera rects are shares of the screen, so this one covers it exactly.
    const Rect full{0, 0, 1, 1};
    struct Case {
        const char* name;
        std::vector<Layer> cameras;    // by rising depth
        std::vector<int> drawn;        // indices of the cameras whose views remain
        bool paintsEveryPixel = true;  // so the frame needs no clear of its own
    };
    // In the overlay case camera 2 clears only depth and hides nothing, while camera 1 paints the
    // full screen and hides camera 0, which leaves {1, 2}. The wide rect runs from -0.1 to 1.1 and
    // so still covers 0 to 1. The lone small camera leaves the right half unpainted, so the frame
    // needs a clear of its own.
    const std::vector<Case> cases = {
        {"sky over sky", {{CameraClearFlags::Skybox, full}, {CameraClearFlags::Skybox, full}}, {1}},
        {"colour over sky", {{CameraClearFlags::Skybox, full}, {CameraClearFlags::SolidColor, full}}, {1}},
        {"depth-only over sky", {{CameraClearFlags::Skybox, full}, {CameraClearFlags::Depth, full}}, {0, 1}},
        {"no clear over sky", {{CameraClearFlags::Skybox, full}, {CameraClearFlags::Nothing, full}}, {0, 1}},
        {"picture in picture",
         {{CameraClearFlags::Skybox, full}, {CameraClearFlags::Skybox, {0.7f, 0.7f, 0.3f, 0.3f}}},
         {0, 1}},
        {"wider than the screen",
         {{CameraClearFlags::Skybox, full}, {CameraClearFlags::Skybox, {-0.1f, -0.1f, 1.2f, 1.2f}}},
         {1}},
        {"overlay over the top full one",
         {{CameraClearFlags::Skybox, full},
          {CameraClearFlags::Skybox, full},
          {CameraClearFlags::Depth, full}},
         {1, 2}},
        {"lone small camera", {{CameraClearFlags::Skybox, {0, 0, 0.5f, 1}}}, {0}, false},
        {"lone depth-only camera", {{CameraClearFlags::Depth, full}}, {0}, false},
        {"no camera", {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made afresh for each case, so that the cameras of one case do not show up in the next.
        testing::Harness h;
        std::vector<Camera*> cameras;
        for (std::size_t i = 0; i < c.cameras.size(); ++i) {
            auto* cam = GameObject::Create("Camera " + std::to_string(i))->AddComponent<Camera>();
            // The index serves as depth, so later entries in a case paint over earlier ones.
            cam->depth = static_cast<float>(i);
            cam->clearFlags = c.cameras[i].clear;
            cam->rect = c.cameras[i].rect;
            cameras.push_back(cam);
        }
        std::vector<int> drawn;
        const SceneDrawList list = SceneDrawList::Collect();
        EXPECT_EQ(list.PaintsEveryPixel(), c.paintsEveryPixel);
        // Turns each view back into the index of its camera. A camera not in the list would give
        // the list's size, which matches no expected index.
        for (const CameraView& v : list.views)
            drawn.push_back(
                static_cast<int>(std::find(cameras.begin(), cameras.end(), v.camera) - cameras.begin()));
        EXPECT_EQ(drawn, c.drawn);
    }
}

TEST_F(SceneDrawListTest, TheLightShinesAlongItsForwardAxisScaledByIntensity) {
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({90, 0, 0});  // straight down
    auto* light = sun->AddComponent<Light>();
    light->color = {1.0f, 0.5f, 0.25f};
    light->intensity = 2.0f;
    SceneLight l = SceneDrawList::Collect().light;
    // The light points down, and towardLight is the opposite direction, from the surface to the
    // light, hence +1 in y.
    EXPECT_NEAR(l.towardLight.y, 1.0f, 1e-5f);
    // Intensity 2 doubles red, green and blue, from (1, 0.5, 0.25) to (2, 1, 0.5), but alpha stays
    // 1.
    EXPECT_EQ(l.color, (Color{2.0f, 1.0f, 0.5f, 1.0f}));
}

TEST(MeshRendererMaterial, CopiesShareTheMaterialUntilOneAsksForItsOwn) {
    testing::Harness h;
    GameObject* original = GameObject::CreateTemplate("Flag");
    auto* renderer = original->AddComponent<MeshRenderer>();
    GameObject* copy = GameObject::Instantiate(original);
    auto* copied = copy->GetComponent<MeshRenderer>();
    EXPECT_EQ(copied->sharedMaterial, renderer->sharedMaterial);
    renderer->sharedMaterial->color = Color::red();  // a shared flag material shows on both
    EXPECT_EQ(copied->sharedMaterial->color, Color::red());
    // Calling material() gives the copy its own material before the write, so blue stays on the
    // copy and the original keeps its red. Writing through sharedMaterial, as above, changes both.
    copied->material().color = Color::blue();
    EXPECT_EQ(renderer->sharedMaterial->color, Color::red());
    EXPECT_EQ(copied->sharedMaterial->color, Color::blue());
}

}  // namespace
}  // namespace stel
