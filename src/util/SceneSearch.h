#pragma once
// Finding components across the loaded scenes.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace stel {

class SceneSearch {
public:
    // The first active component of type T in the loaded scenes; null when there is none.
    template <typename T>
    static T* FindObjectOfType() {
        for (Scene* scene : Engine::Get().loadedScenes())
            for (GameObject* root : scene->GetRootGameObjects())
                if (T* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
};

}  // namespace stel
