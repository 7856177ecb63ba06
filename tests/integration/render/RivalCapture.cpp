// Plays versus level 1 in a window in fixed frames of 1/60 s and, once the rival stands at its firing
// line, looks at it from the front and the side with a camera of its own through a whole breath of its
// aiming clip. Writes OUTDIR/rival.png, the frame at the top of the breath, and OUTDIR/rival.json, where
// each hand and its grip on the rifle fell on that picture (pixels from the top left).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "match/creatures/AnimationIK.h"
#include "match/scene/ShooterBody.h"
#include "tests/integration/render/VersusCapture.h"

namespace {

// The rival's body once it is shown: the one body with a running IK pass.
stel::AnimationIK* RivalBody() {
    stel::GameObject* found = nullptr;
    for (const auto& obj : stel::Engine::Get().activeScene()->objects())
        if (obj->activeInHierarchy() && obj->GetComponent<stel::AnimationIK>()) found = obj.get();
    return found ? found->GetComponent<stel::AnimationIK>() : nullptr;
}

nlohmann::json OnScreen(const stel::Camera& camera, stel::Vector3 world, int height) {
    const stel::Vector3 p = camera.WorldToScreenPoint(world);
    return {p.x, height - p.y};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: rival_capture OUTDIR DATADIR\n");
        return 2;
    }
    const std::string out = argv[1];
    VersusCapture capture(argv[2]);
    if (!capture.display) return 1;
    stel::Engine& engine = capture.engine;
    stel::Display& display = *capture.display;

    stel::AnimationIK* body = nullptr;
    stel::Camera* camera = nullptr;
    int watched = 0;
    const int breath = static_cast<int>(stel::ShooterBody::BreathSeconds * 60.0f);
    float highest = -1e9f;
    std::optional<stel::Texture2D> picture;
    nlohmann::json where;
    for (int frame = 0; frame < 60 * 60 && display.PollEvents() && watched < breath; ++frame) {
        engine.Tick(1.0f / 60.0f);
        if (!body && (body = RivalBody())) {
            stel::Transform* t = body->transform();
            stel::GameObject* eye = stel::GameObject::Create("RivalViewCamera");
            eye->transform()->SetPosition(t->TransformPoint({1.5f, 1.75f, 1.6f}));
            eye->transform()->LookAt(t->TransformPoint({0.1f, 1.3f, 0.35f}));
            camera = eye->AddComponent<stel::Camera>();
            camera->fieldOfView = 40.0f;
            camera->depth = 10.0f;
        }
        if (!body || !camera) continue;  // nothing to look at yet: the software renderer is spared
        display.DrawFrame();
        ++watched;
        auto* animator = body->GetComponent<stel::Animator>();
        // The top of the breath: the shoulders at their highest while the hands stay on the rifle.
        const float shoulder = animator->GetIKGoal(stel::AvatarIKGoal::LeftHand).chain.upper->position().y;
        if (shoulder <= highest) continue;
        highest = shoulder;
        picture = display.ReadLastFrame();
        const int h = picture->height();
        where = nlohmann::json::object();
        for (auto goal : {stel::AvatarIKGoal::LeftHand, stel::AvatarIKGoal::RightHand}) {
            const char* side = goal == stel::AvatarIKGoal::LeftHand ? "left" : "right";
            const stel::Vector3 hand = animator->GetIKGoal(goal).chain.end->position();
            const stel::Vector3 grip = body->transform()->TransformPoint(
                goal == stel::AvatarIKGoal::LeftHand ? stel::ShooterBody::Forend : stel::ShooterBody::Grip);
            where[side] = {{"hand", OnScreen(*camera, hand, h)}, {"grip", OnScreen(*camera, grip, h)}};
        }
    }
    if (!picture || watched < breath) return 1;
    if (picture->WritePNG(out + "/rival.png")) return 1;
    std::ofstream(out + "/rival.json") << where.dump(2);
    return 0;
}
