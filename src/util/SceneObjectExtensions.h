#pragma once

namespace stel {

class GameObject;

class SceneObjectExtensions {
public:
    // Puts the object and, depth first, all its descendants on the render layer.
    static void SetLayerRecursively(GameObject* object, int layer);
    // The descendants only.
    static void SetLayerForChildren(GameObject* object, int layer);
};

}  // namespace stel
