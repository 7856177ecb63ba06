/*
 * Start runs one coroutine that waits, asks for the advert and then loads the menu asynchronously.
 */
#include "frontend/Splash.h"

#include "ads/AdsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "util/GameNames.h"

namespace stel {

void Splash::Start() {
    Debug::Log("Stelmark " + Application::version() + " started");
    StartCoroutine(LoadMenu());
}

Routine Splash::LoadMenu() {
    // Skipping passes over both the splash time and the advert. With an adverts manager the full
    // wait is 6 + 1 + 0.01 = 7.01 s, without one 6.01 s.
    if (Settings::GetNumber(SkipSetting) == 0) {
        co_await Wait(kShowSeconds);
        if (AdsManager::instance) {
            AdsManager::instance->ShowAppOpen(false);
            co_await Wait(1.0f);
        }
    }
    co_await Wait(0.01f);
    SceneManager::LoadSceneAsync(SceneNames::Menu);
}

}  // namespace stel
