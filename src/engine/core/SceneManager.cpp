/*
 * Thin static front over the one Engine instance, which owns the scene list. A load by name is
 * first turned into a list position, so loads by name and by number both end in RequestLoad.
 * Nothing is kept here between calls.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

namespace stel {

void SceneManager::AddScene(const std::string& name, Builder builder) {
    Engine::Get().AddScene(name, std::move(builder));
}

void SceneManager::LoadScene(const std::string& name) {
    LoadSceneAsync(name);
}
void SceneManager::LoadScene(int buildIndex) {
    Engine::Get().RequestLoad(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    int index = Engine::Get().SceneIndex(name);
    if (index < 0) {
        Debug::LogError("Scene '" + name +
                        "' couldn't be loaded because it has not been added to the build settings");
        // An unknown name still yields an operation, so callers need no null check; isDone stays
        // false, so a loop waiting on it must also look at failed.
        auto op = std::make_shared<AsyncOperation>();
        op->failed = true;
        return op;
    }
    return Engine::Get().RequestLoad(index);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return Engine::Get().RequestLoad(buildIndex);
}

Scene* SceneManager::GetActiveScene() {
    return Engine::Get().activeScene();
}
int SceneManager::sceneCountInBuildSettings() {
    return Engine::Get().sceneCount();
}
bool SceneManager::Exists(const std::string& name) {
    return Engine::Get().SceneIndex(name) >= 0;
}

}  // namespace stel
