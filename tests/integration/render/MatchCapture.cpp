// Plays ladder level 1 (in environment ENVIRONMENT when given) with the autoplayer in a window, in fixed
// frames of 1/60 s so every run shows the same, and writes pictures into a folder: scope.png, the most
// zoomed frame through the raised scope, bullet.png, the last frame of the slowed bullet camera before the
// hit, and shot-1.png ... shot-6.png, the shot from the trigger to the close-up of the hit. With --hud it
// fills the screen and writes bullet-hud.json, the HUD's report of the frame in bullet.png.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/Autoplayer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/sdl/Display.h"
#include "match_ui/HudMenuManager.h"
#include "scenes/GameScenes.h"
#include "scenes/HudReport.h"
#include "scenes/LobbyRoad.h"

namespace {

// The view's field of view while the HUD's scope is up; 0 otherwise.
float ScopeFieldOfView() {
    auto* hud = stel::HudMenuManager::Current();
    stel::Camera* view = stel::Camera::main();
    if (!hud || !hud->scope || !hud->scope->activeInHierarchy() || !view) return 0.0f;
    return view->fieldOfView;
}

bool BulletCameraOn() {
    for (stel::Camera* c : stel::Camera::allCameras())
        if (c->gameObject()->name == "HitCamera") return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const bool hud = argc > 1 && std::string(argv[argc - 1]) == "--hud";
    if (hud) --argc;
    if (argc < 3) {
        std::fprintf(stderr, "usage: match_capture OUTDIR DATADIR [ENVIRONMENT] [--hud]\n");
        return 2;
    }
    std::string out = argv[1];
    stel::Application::SetPersistentDataPath(argv[2]);
    stel::Engine engine;
    stel::Random::InitState(3);
    stel::DisplayOptions options;
    options.fullscreen = hud;
    auto display = stel::Display::Open(options);
    if (!display) return 1;
    stel::GameScenes::RegisterAll();
    stel::LobbyRoad::Start("ladder", 1, false, argc > 3 ? std::atoi(argv[3]) : 0);
    stel::GameObject* player = stel::GameObject::Create("Autoplayer");
    stel::Object::DontDestroyOnLoad(player);
    auto* autoplayer = player->AddComponent<stel::Autoplayer>();
    autoplayer->modeName = "ladder";

    float bestFov = 1e9f;
    std::optional<stel::Texture2D> scope, bullet;
    // The shot from the trigger to the struck ring's second flash with its score risen, one frame in every
    // few, and six of them spread over it in the end; the bullet camera's last of those frames.
    constexpr int kShotFrames = 6, kEvery = 6, kAfterStrike = 48;
    std::vector<stel::Texture2D> flight;
    int shotStart = -1, struckAt = -1;
    for (int frame = 0; frame < 60 * 60 && display->PollEvents(); ++frame) {
        engine.Tick(1.0f / 60.0f);
        const float fov = ScopeFieldOfView();
        const bool closerScope = fov > 0.0f && fov < bestFov;
        const bool following = BulletCameraOn() && struckAt < 0;
        if (following && shotStart < 0) shotStart = frame;
        if (!following && shotStart >= 0 && struckAt < 0) struckAt = frame;
        const bool flightFrame = shotStart >= 0 && (frame - shotStart) % kEvery == 0;
        // Only the frames kept are drawn and read back: the lobby, the countdown and the aim play on
        // undrawn, which a software renderer on a small machine needs.
        if (closerScope || flightFrame) {
            display->DrawFrame();
            stel::Texture2D shot = display->ReadLastFrame();
            if (closerScope) {
                bestFov = fov;
                scope = shot;
            }
            if (following && flightFrame) {
                bullet = shot;
                if (hud && !stel::HudReport::Write(out + "/bullet-hud.json")) return 1;
            }
            if (flightFrame) flight.push_back(std::move(shot));
        }
        if (struckAt >= 0 && frame - struckAt >= kAfterStrike) break;
    }
    bool saved =
        scope && !scope->WritePNG(out + "/scope.png") && bullet && !bullet->WritePNG(out + "/bullet.png");
    const size_t frames = flight.size();
    for (int i = 0; i < kShotFrames && frames >= kShotFrames; ++i)
        saved = saved && !flight[i * (frames - 1) / (kShotFrames - 1)].WritePNG(
                             out + "/shot-" + std::to_string(i + 1) + ".png");
    return saved && frames >= kShotFrames ? 0 : 1;
}
