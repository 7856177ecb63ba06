#include "frontend/Splash.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "util/GameNames.h"

namespace stel {

void Splash::Start() {
    Debug::Log("Stelmark " + Application::version() + " started");
    StartCoroutine(LoadMenu());
}

Routine Splash::LoadMenu() {
    co_await Wait(6.0f);
    co_await Wait(0.01f);
    SceneManager::LoadSceneAsync(SceneNames::Menu);
}

}  // namespace stel
