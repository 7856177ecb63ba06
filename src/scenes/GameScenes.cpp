/*
 * Lays out the splash screen and gives SceneManager one builder function for each scene name, to
 * be run when that scene is loaded. The environments are registered between the match and the
 * island, so the island's place in the list moves with their number.
 */
#include "scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/Splash.h"
#include "scenes/IslandSceneBuilder.h"
#include "scenes/MatchSceneBuilder.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RangeLook.h"
#include "util/GameNames.h"

namespace stel {

namespace {
void BuildSplash(Scene&) {
    GameObject* canvas = UiFactory::Canvas("SplashCanvas", 0, Canvas::ScaleMode::Expand);
    Image* back = UiFactory::Picture("Backdrop", canvas, {UiAnchor::Centre, {}, {1920, 1080}},
                                     UiFactory::Icon("white"), MenuStyle::Backdrop);
    back->GetComponent<RectTransform>()->StretchToParent();
    UiFactory::Picture("Target", canvas, {UiAnchor::Centre, {0, 120}, {420, 420}}, UiFactory::Icon("target"));
    UiFactory::Picture("Reticle", canvas, {UiAnchor::Centre, {0, 120}, {520, 520}},
                       UiFactory::Icon("reticle"), Color(0.1f, 0.1f, 0.1f, 1.0f));
    UiFactory::Label("Title", canvas, {UiAnchor::Centre, {0, -220}, {1400, 180}}, "STELMARK", 160)->color =
        kUiGold;
    UiFactory::Label("Loading", canvas, {UiAnchor::Bottom, {0, 80}, {800, 60}}, "Loading...", 40)->color =
        MenuStyle::Muted;
    // The component that runs the splash sits on an object of its own, outside the canvas.
    GameObject::Create("Splash")->AddComponent<Splash>();
}
}  // namespace

void GameScenes::RegisterAll() {
    SceneManager::AddScene(SceneNames::Splash, BuildSplash);
    SceneManager::AddScene(SceneNames::Menu, MenuSceneBuilder::Build);
    SceneManager::AddScene(SceneNames::Match, MatchSceneBuilder::Build);
    // Ids start at 1 and include the size of the list, so three environments give 1, 2 and 3. The
    // lambda copies id, because the loop variable is gone by the time the scene is built.
    for (int id = 1; id <= static_cast<int>(SceneNames::Environments.size()); ++id)
        SceneManager::AddScene(SceneNames::Environment(id),
                               [id](Scene&) { MatchSceneBuilder::BuildIn(RangeLook::ForEnvironment(id)); });
    SceneManager::AddScene(SceneNames::Island, IslandSceneBuilder::Build);
}

}  // namespace stel
