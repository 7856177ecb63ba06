/*
 * Moves objects in and out of the scene's ownership, keeping each object's scene_ pointer in step
 * with the list.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace stel {

Scene::~Scene() {
    // Children go before parents so no transform points at a freed parent.
    while (!objects_.empty())
        objects_.pop_back();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (auto& go : objects_)
        if (!go->transform()->parent()) roots.push_back(go.get());
    return roots;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> obj) {
    obj->scene_ = this;
    objects_.push_back(std::move(obj));
    return objects_.back().get();
}

std::unique_ptr<GameObject> Scene::Release(GameObject* obj) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [obj](auto& p) { return p.get() == obj; });
    // Null tells the caller that this scene doesn't own obj.
    if (it == objects_.end()) return nullptr;
    // Ownership must leave the slot before erase, which would otherwise free the object.
    std::unique_ptr<GameObject> out = std::move(*it);
    objects_.erase(it);
    out->scene_ = nullptr;
    return out;
}

}  // namespace stel
