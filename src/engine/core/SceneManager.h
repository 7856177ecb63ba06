#pragma once
// Scenes registered by name and list position; loads take effect at the end of the frame.
#include <functional>
#include <memory>
#include <string>

namespace stel {

class Scene;

// Progress of an asynchronous scene load.
struct AsyncOperation {
    bool isDone = false;
    // The scene asked for is not in the list: the load never happens and never reports done.
    bool failed = false;
    float progress = 0.0f;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    // Adds a scene at the next list position; the builder creates its objects.
    static void AddScene(const std::string& name, Builder builder);
    static void LoadScene(const std::string& name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene* GetActiveScene();
    static int sceneCountInBuildSettings();
    // True when a scene of that name (any letter case) or position is registered.
    static bool Exists(const std::string& name);
};

}  // namespace stel
