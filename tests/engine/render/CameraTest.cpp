/*
 * Checks the camera's conversions between world, viewport and screen, and how the main camera and
 * the camera list are chosen. The fixture sets a 1280 by 720 screen and a tagged camera at (1, 2,
 * 3) looking along +x, so expected points are written as that position plus an offset. Screen
 * points carry the distance along the view axis in z.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

class CameraTest : public ::testing::Test {
public:
    // The harness member is constructed before this body runs, so it already exists when the
    // camera object is created.
    CameraTest() {
        Screen::width = 1280;
        Screen::height = 720;
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({1, 2, 3});
        go->transform()->SetEulerAngles({0, 90, 0});  // looking down +x
        camera = go->AddComponent<Camera>();
    }
    testing::Harness h;
    Camera* camera;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, ScreenCentreRayRunsAlongTheViewAxisFromTheNearPlane) {
    Ray ray = camera->ScreenPointToRay({640, 360, 0});
    ExpectNear(ray.direction, {1, 0, 0});
    ExpectNear(ray.origin, Vector3{1, 2, 3} + Vector3{camera->nearClipPlane, 0, 0});
}

TEST_F(CameraTest, WorldPointsLandWhereTheirRaysCameFrom) {
    // Screen origin is the lower left; up and right of centre must stay up and right.
    for (Vector3 screen :
         {Vector3{640, 360, 10}, Vector3{100, 600, 25}, Vector3{1200, 40, 3}, Vector3{0, 0, 50}}) {
        // A round trip: the world point found for a pixel and depth must map back to both, and
        // must lie on the ray through that pixel.
        Vector3 world = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(world), screen, 2e-2f);
        Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_NEAR(Vector3::Angle(ray.direction, world - ray.origin), 0.0f, 0.05f);
    }
    Vector3 rightAndUp = camera->WorldToScreenPoint(Vector3{1, 2, 3} + Vector3{10, 1, -1});
    EXPECT_GT(rightAndUp.x, 640.0f);  // -z is the camera's right when it looks down +x
    EXPECT_GT(rightAndUp.y, 360.0f);
    // The depth is 10, the offset along the view axis, and not the slightly longer straight-line
    // distance.
    EXPECT_NEAR(rightAndUp.z, 10.0f, 1e-3f);
}

TEST_F(CameraTest, FieldOfViewIsVerticalAndViewportRectShiftsScreenPoints) {
    camera->fieldOfView = 90.0f;
    // At 90 degrees the top edge of the view is one unit up at one unit away.
    EXPECT_NEAR(camera->WorldToViewportPoint(Vector3{1, 2, 3} + Vector3{1, 1, 0}).y, 1.0f, 1e-4f);
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    // The rect covers the right half of the screen, starting at 640 and 640 wide, so a point
    // straight ahead lands at 640 + 320 = 960. The aspect below follows that half as well.
    EXPECT_NEAR(camera->WorldToScreenPoint(Vector3{11, 2, 3}).x, 960.0f, 1e-2f);
    EXPECT_NEAR(camera->aspect(), 640.0f / 720.0f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainAndAllCamerasGoByDepth) {
    auto* other = GameObject::Create("Overview")->AddComponent<Camera>();
    // The lower depth must put this camera first in the list, although it was created second.
    other->depth = -1.0f;
    EXPECT_EQ(Camera::main(), camera);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{other, camera}));
    camera->SetEnabled(false);
    // The other camera is still enabled but lacks the tag, so it does not step in as main.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
    camera->SetEnabled(true);
    camera->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace stel
