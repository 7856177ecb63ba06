/*
 * Declares the owner of a scene's objects; outsiders get raw pointers or a read-only list, while
 * Engine and GameObject, as friends, can add and remove.
 */
#pragma once
// A loaded scene: it owns its objects.
#include <memory>
#include <string>
#include <vector>

namespace stel {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    // Defined where GameObject is complete, since unique_ptr needs the full type to delete it.
    ~Scene();
    // Objects point back to their scene, so it must stay at one address.
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLoaded() const { return running_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

private:
    friend class Engine;
    friend class GameObject;
    GameObject* Adopt(std::unique_ptr<GameObject> obj);
    std::unique_ptr<GameObject> Release(GameObject* obj);

    std::string name_;
    int buildIndex_;
    bool running_ = false;  // objects of a running scene get the lifecycle
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace stel
