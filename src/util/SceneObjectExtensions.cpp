/*
 * Two functions call each other down the tree: one sets an object's layer, the other visits its
 * children, until childless objects end the descent.
 */
#include "util/SceneObjectExtensions.h"

#include "engine/core/GameObject.h"

namespace stel {

void SceneObjectExtensions::SetLayerRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->layer = layer;
    SetLayerForChildren(object, layer);
}

void SceneObjectExtensions::SetLayerForChildren(GameObject* object, int layer) {
    if (!object) return;
    for (Transform* child : object->transform()->children())
        SetLayerRecursively(child->gameObject(), layer);
}

}  // namespace stel
