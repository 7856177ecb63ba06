#pragma once
// Every component of a type on an active object of the loaded scenes, enabled ones only for behaviours.
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace stel {

template <typename T>
std::vector<T*> ActiveComponents() {
    std::vector<T*> out;
    if (!Engine::Exists()) return out;
    for (Scene* scene : Engine::Get().loadedScenes()) {
        if (!scene) continue;
        for (auto& go : scene->objects()) {
            if (!go->activeInHierarchy()) continue;
            for (T* c : go->GetComponents<T>()) {
                if constexpr (std::is_base_of_v<Behaviour, T>) {
                    if (!c->enabled()) continue;
                }
                out.push_back(c);
            }
        }
    }
    return out;
}

}  // namespace stel
