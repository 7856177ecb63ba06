/*
 * Polls the back key once a frame to quit, and loads scenes by the fixed names in the header when
 * its button handlers run.
 */
#include "frontend/MenuManager.h"

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

namespace stel {

void MenuManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
}

void MenuManager::playCarScene() {
    SceneManager::LoadScene(CarScene);
}

void MenuManager::playBikeScene() {
    SceneManager::LoadScene(BikeScene);
}

}  // namespace stel
