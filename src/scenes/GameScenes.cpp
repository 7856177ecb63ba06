#include "scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "frontend/Splash.h"
#include "scenes/MatchSceneBuilder.h"
#include "util/GameNames.h"

namespace stel {

namespace {
void BuildSplash(Scene&) {
    GameObject::Create("Splash")->AddComponent<Splash>();
}
// Filled in as the menu and island scenes are built.
void BuildEmpty(Scene&) {}
}  // namespace

void GameScenes::RegisterAll() {
    SceneManager::AddScene(SceneNames::Splash, BuildSplash);
    SceneManager::AddScene(SceneNames::Menu, BuildEmpty);
    SceneManager::AddScene(SceneNames::Match, MatchSceneBuilder::Build);
    SceneManager::AddScene(SceneNames::Island, BuildEmpty);
}

}  // namespace stel
