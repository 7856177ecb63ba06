// Frames of a range of a few hundred meshes with a HUD, of the HUD alone, of the game's own match scene
// (waiting, and with a shot at the ten every 4 s), of its menu scene and of its island scene while
// building, and the wait from start to the menu's first frame, drawn at 1280 x 720 in a real window
// (under a virtual X server when there is no display).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "ads/AdsManager.h"
#include "art/GamePictures.h"
#include "bench/VirtualDisplay.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/sdl/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Splash.h"
#include "match/GamePlayController.h"
#include "match/Level.h"
#include "match/SC_Bullet.h"
#include "match/SC_BulletTarget.h"
#include "match/scene/ShooterTemplates.h"
#include "match_ui/OfflineUIController.h"
#include "progression/IslandBuildController.h"
#include "scenes/AdsBuilder.h"
#include "scenes/GameScenes.h"
#include "scenes/LobbyRoad.h"
#include "services/ads/AdNetwork.h"
#include "util/GameNames.h"

namespace stel {
namespace {

void Mesh(PrimitiveMesh kind, Vector3 at, Vector3 scale, Color c, const char* picture = nullptr) {
    GameObject* go = GameObject::Create("Mesh");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = kind;
    r->SetColor(c);
    if (picture) r->material().mainTexture = GamePictures::Get(picture);
}

// 300 meshes: ground, rows of stands with target faces, bottles on tables, trees; a smoke puff.
void BuildRange() {
    RenderSettings::fog = true;
    GameObject* cam = GameObject::Create("Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 1.6f, 0});
    cam->AddComponent<Camera>()->fieldOfView = 50.0f;
    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50, -30, 0});
    sun->AddComponent<Light>();
    Mesh(PrimitiveMesh::Plane, {0, 0, 100}, {20, 1, 40}, Color::FromRGBA8(92, 140, 70));
    for (int i = 0; i < 50; ++i) {
        float x = (i % 10 - 4.5f) * 3.0f, z = 20.0f + (i / 10) * 25.0f;
        Mesh(PrimitiveMesh::Box, {x, 1.6f, z + 0.05f}, {1.4f, 1.4f, 0.05f}, Color::FromRGBA8(200, 190, 160));
        Mesh(PrimitiveMesh::Disc, {x, 1.6f, z}, {1.2f, 1.2f, 1}, Color::white(), "target");
        Mesh(PrimitiveMesh::Cylinder, {x + 1.0f, 1.05f, z - 5}, {0.12f, 0.15f, 0.12f},
             {0.1f, 0.55f, 0.25f, 0.8f});
        Mesh(PrimitiveMesh::Box, {x + 1.0f, 0.45f, z - 5}, {0.9f, 0.9f, 0.6f}, Color::FromRGBA8(110, 80, 50));
        Mesh(PrimitiveMesh::Cylinder, {x * 2.0f, 1.5f, z + 12}, {0.4f, 1.5f, 0.4f},
             Color::FromRGBA8(90, 62, 40));
        Mesh(PrimitiveMesh::Sphere, {x * 2.0f, 4.0f, z + 12}, {3, 3.5f, 3}, Color::FromRGBA8(50, 110, 50));
    }
    GameObject* smoke = GameObject::Create("Smoke");
    smoke->transform()->SetPosition({1.5f, 1.2f, 8.0f});
    smoke->AddComponent<ParticleSystem>()->rateOverTime = 40.0f;
}

// A HUD of 40 widgets: panels, icons, a fill bar and labels.
void BuildHud() {
    GameObject* root = GameObject::Create("HUD");
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>();
    auto node = [&](Vector2 at, Vector2 size) {
        GameObject* go = GameObject::Create("Node");
        go->transform()->SetParent(root->transform(), false);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        return go;
    };
    for (int i = 0; i < 10; ++i) {
        Vector2 at{-800.0f + i * 180.0f, 460.0f};
        auto* panel = node(at, {170, 120})->AddComponent<Image>();
        panel->sprite = GamePictures::Sprite("panel");
        panel->color = {0.1f, 0.1f, 0.15f, 0.7f};
        node(at + Vector2{0, 20}, {64, 64})->AddComponent<Image>()->sprite =
            GamePictures::Sprite(i % 2 ? "star" : "coin");
        auto* label = node(at + Vector2{0, -35}, {160, 40})->AddComponent<Text>();
        label->text = "Score " + std::to_string(i * 7);
        label->fontSize = 28;
        label->color = Color::white();
        label->alignment = TextAnchor::MiddleCenter;
        auto* bar = node(at + Vector2{0, -440}, {160, 20})->AddComponent<Image>();
        bar->fillMethod = Image::FillMethod::Horizontal;
        bar->fillAmount = 0.1f * i;
    }
}

enum class Scene { Range, HudOnly, Match, MatchShots, Menu, IslandBuilding, AdvertOverlay };

// The environment the match scene is played in (0 for the plain one) and the ladder level.
int benchEnvironment = 0;
int benchLevel = 1;

void Build(Scene scene) {
    switch (scene) {
        case Scene::Range:
            BuildRange();
            BuildHud();
            break;
        case Scene::HudOnly:
            BuildHud();
            GameObject::Create("Camera")->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
            break;
        case Scene::Match:
        case Scene::MatchShots:
            // A ladder level as the game shows it, the start countdown over and the shooter waiting.
            Application::SetPersistentDataPath("/tmp/stelmark-bench-render");
            Random::InitState(3);
            GameScenes::RegisterAll();
            LobbyRoad::Start("ladder", benchLevel, false, benchEnvironment);
            break;
        case Scene::Menu:
            // The main menu of a fresh profile, its play button risen.
            Application::SetPersistentDataPath("/tmp/stelmark-bench-render");
            GameScenes::RegisterAll();
            SceneManager::LoadScene(SceneNames::Menu);
            break;
        case Scene::AdvertOverlay:
            // The house advert card over the main menu, its countdown running for the whole measure.
            Application::SetPersistentDataPath("/tmp/stelmark-bench-render");
            GameScenes::RegisterAll();
            AdNetwork::Get().settings.interstitialSeconds = 1e6;
            AdsBuilder::CreatePersistent();
            SceneManager::LoadScene(SceneNames::Menu);
            break;
        case Scene::IslandBuilding:
            // The first island with its build button held, so the coins stream to the object rising.
            Application::SetPersistentDataPath("/tmp/stelmark-bench-render-island");
            PlayerPrefs::DeleteAll();
            GameScenes::RegisterAll();
            SceneManager::LoadScene(SceneNames::Island);
            break;
    }
}

// A bullet of the local shooter straight at the bull's-eye, the ladder's count held back so the level
// never ends: the slowed bullet camera, the struck ring's flash, the score rising and the close-up.
void FireAtTheTen() {
    GamePlayController* game = GamePlayController::instance.get();
    const Level* level = game ? game->CurrentLevel() : nullptr;
    if (!level || !level->LevelEnv) return;
    for (SC_BulletTarget* target : level->LevelEnv->GetComponentsInChildren<SC_BulletTarget>()) {
        if (target->targetScore != 10) continue;
        GameObject* bullet = GameObject::Instantiate(ShooterTemplates::Bullet(),
                                                     target->transform()->position() - Vector3{0, 0, 30},
                                                     Quaternion::identity());
        bullet->GetComponent<SC_Bullet>()->playerContoller = game->localPlayer;
        break;
    }
    if (OfflineUIController* ladder = OfflineUIController::Of(game)) {
        ladder->currentRound = 1;
        ladder->currentScore = 0.0f;
    }
}

void HoldBuild() {
    IslandBuildController* island = IslandBuildController::Instance.get();
    if (island && !island->consumeCoins) island->OnBuildDown();
}

void RunFrames(benchmark::State& state, Scene scene) {
    Engine engine;
    DisplayOptions options;
    options.vsync = false;
    std::unique_ptr<Display> display = Display::Open(options);
    if (!display) {
        state.SkipWithError("no window could be opened");
        return;
    }
    Build(scene);
    // The match comes through the lobby's 5 s, then its 5 s countdown.
    int warmUp = scene == Scene::Match || scene == Scene::MatchShots ? 60 * 13
                 : scene == Scene::IslandBuilding                    ? 120
                 : scene == Scene::AdvertOverlay                     ? 200
                                                                     : 10;
    for (int i = 0; i < warmUp; ++i) {  // glyphs and textures reach the GPU before timing starts
        if (scene == Scene::IslandBuilding && i > 2) HoldBuild();
        // The network has filled its first interstitial by then.
        if (scene == Scene::AdvertOverlay && i == 180 && AdsManager::instance)
            AdsManager::instance->ShowPlacementAd();
        engine.Tick(1.0f / 60.0f);
        display->DrawFrame();
    }
    if (scene == Scene::AdvertOverlay && !AdNetwork::Get().showing()) {
        state.SkipWithError("no advert is on screen");
        return;
    }
    constexpr int kFramesBetweenShots = 60 * 4;
    int frame = 0;
    for (auto _ : state) {
        // A built object hands over to the next, which waits for a fresh press.
        if (scene == Scene::IslandBuilding) HoldBuild();
        if (scene == Scene::MatchShots && frame++ % kFramesBetweenShots == 0) FireAtTheTen();
        display->PollEvents();
        engine.Tick(1.0f / 60.0f);
        display->DrawFrame();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_RangeWithHudFrame(benchmark::State& state) {
    RunFrames(state, Scene::Range);
}
void BM_HudOnlyFrame(benchmark::State& state) {
    RunFrames(state, Scene::HudOnly);
}
void BM_MatchSceneFrame(benchmark::State& state) {
    RunFrames(state, Scene::Match);
}
void BM_MatchShotsFrame(benchmark::State& state) {
    RunFrames(state, Scene::MatchShots);
}
// The same match in each environment: 1 the stadium, then with its weather falling: 2 fog, 3 snow,
// 4 rain; at ladder level 1 and at level 23, whose target swings on its chain.
void BM_EnvironmentMatchFrame(benchmark::State& state) {
    benchEnvironment = static_cast<int>(state.range(0));
    benchLevel = static_cast<int>(state.range(1));
    RunFrames(state, Scene::Match);
    benchEnvironment = 0;
    benchLevel = 1;
}
void BM_MenuSceneFrame(benchmark::State& state) {
    RunFrames(state, Scene::Menu);
}
void BM_IslandBuildingFrame(benchmark::State& state) {
    RunFrames(state, Scene::IslandBuilding);
}
void BM_AdvertOverlayFrame(benchmark::State& state) {
    RunFrames(state, Scene::AdvertOverlay);
}

// From an engine and window made afresh to the first frame of the menu drawn, the splash skipped by its
// setting: what a player waits for between starting the game and seeing its menu.
void BM_StartToFirstMenuFrame(benchmark::State& state) {
    Application::SetPersistentDataPath("/tmp/stelmark-bench-render");
    Settings::Override(Splash::SkipSetting, "1");
    for (auto _ : state) {
        Engine engine;
        DisplayOptions options;
        options.vsync = false;
        std::unique_ptr<Display> display = Display::Open(options);
        if (!display) {
            state.SkipWithError("no window could be opened");
            break;
        }
        GameScenes::RegisterAll();
        SceneManager::LoadScene(0);
        bool menuDrawn = false;
        while (!menuDrawn) {
            display->PollEvents();
            engine.Tick(1.0f / 60.0f);
            menuDrawn = SceneManager::GetActiveScene()->name() == SceneNames::Menu;
            display->DrawFrame();
        }
        display->ReadLastFrame();  // the frame is on screen, not only queued
    }
    Settings::Reset();
}
BENCHMARK(BM_RangeWithHudFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_HudOnlyFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_MatchSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_MatchShotsFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(4.0);
BENCHMARK(BM_EnvironmentMatchFrame)
    ->ArgsProduct({{1, 2, 3, 4}, {1, 23}})
    ->ArgNames({"environment", "level"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);
BENCHMARK(BM_MenuSceneFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_IslandBuildingFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_AdvertOverlayFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_StartToFirstMenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

}  // namespace
}  // namespace stel

int main(int argc, char** argv) {
    if (!stel::bench::EnsureDisplay(argv))
        std::fprintf(stderr, "bench_render: no display and no xvfb-run; frames will be skipped\n");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
