/*
 * Each helper creates a named object, places it, and sets one field on the collider it adds, so a
 * test can build a scene in a few lines.
 */
#pragma once
// Small scene builders shared by the physics tests.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace stel::testing {

inline GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size = Vector3::one()) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->size = size;
    return go;
}

// Returns the body rather than the object; callers reach the object through gameObject() or
// transform().
inline Rigidbody* MakeBall(const std::string& name, Vector3 position, float radius = 0.5f) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<SphereCollider>()->radius = radius;
    return go->AddComponent<Rigidbody>();
}

}  // namespace stel::testing
