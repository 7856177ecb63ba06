#include "scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "frontend/Splash.h"
#include "scenes/MatchSceneBuilder.h"

namespace stel {

namespace {
void BuildSplash(Scene&) {
    GameObject::Create("Splash")->AddComponent<Splash>();
}
// Filled in as the menu and island scenes are built.
void BuildEmpty(Scene&) {}
}  // namespace

void GameScenes::RegisterAll() {
    SceneManager::AddScene(Splash, BuildSplash);
    SceneManager::AddScene(Menu, BuildEmpty);
    SceneManager::AddScene(Match, MatchSceneBuilder::Build);
    SceneManager::AddScene(Island, BuildEmpty);
}

}  // namespace stel
