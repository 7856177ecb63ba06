#pragma once
// A part of a game object. Behaviours (with an enabled flag and the lifecycle) derive from it.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace stel {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other) {}

    GameObject* gameObject() const { return gameObject_; }
    // Kept beside the object: nearly every component reads it every frame, and an object keeps its
    // transform for life.
    Transform* transform() const { return transform_; }
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    // These need GameObject.h; G only defers the lookup until the caller has included it.
    template <typename T, typename G = GameObject>
    T* GetComponent() const {
        return gameObject_ ? static_cast<const G*>(gameObject_)->template GetComponent<T>() : nullptr;
    }
    template <typename T, typename G = GameObject>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<const G*>(gameObject_)->template GetComponentInChildren<T>(includeInactive);
    }
    template <typename T, typename G = GameObject>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return static_cast<const G*>(gameObject_)->template GetComponentsInChildren<T>(includeInactive);
    }
    template <typename T, typename G = GameObject>
    T* GetComponentInParent() const {
        return static_cast<const G*>(gameObject_)->template GetComponentInParent<T>();
    }

    // Copies this component onto another object; null when the type cannot be copied.
    std::unique_ptr<Component> Clone() const { return cloneFn_ ? cloneFn_(*this) : nullptr; }

private:
    friend class GameObject;
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);
    void AttachTo(GameObject* go, Transform* t) {
        gameObject_ = go;
        transform_ = t;
    }
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    CloneFn cloneFn_ = nullptr;
};

}  // namespace stel
