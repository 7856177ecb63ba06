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
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;

    // Copies this component onto another object; null when the type cannot be copied.
    std::unique_ptr<Component> Clone() const { return cloneFn_ ? cloneFn_(*this) : nullptr; }

private:
    friend class GameObject;
    using CloneFn = std::unique_ptr<Component> (*)(const Component&);
    GameObject* gameObject_ = nullptr;
    CloneFn cloneFn_ = nullptr;
};

}  // namespace stel
