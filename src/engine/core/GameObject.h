#pragma once
// An object of a scene: a name, a tag, an active flag, a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace stel {

class Scene;
class MonoBehaviour;

class GameObject : public Object {
public:
    // Creates an object in the scene being built, else in the active scene.
    static GameObject* Create(const std::string& name = "GameObject");
    // Creates a template: an object kept out of every scene, used only to be copied.
    static GameObject* CreateTemplate(const std::string& name);
    // Copies an object (a template or a live one) with its children and components into the active scene.
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_.get(); }
    Scene* scene() const { return scene_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool IsTemplate() const;

    template <typename T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>();
        if constexpr (std::is_copy_constructible_v<T>) {
            component->cloneFn_ = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        }
        T* raw = component.get();
        if constexpr (std::is_base_of_v<MonoBehaviour, T>) raw->calls_ = T::template CallsOf<T>();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return transform_.get();
        } else {
            // The same lookups come every frame (a rectangle's parents, a panel's canvas), and a search
            // casts each component in turn, so each type's answer is kept until the components change.
            for (const Lookup& lookup : lookups_)
                if (lookup.type == &typeid(T)) return static_cast<T*>(lookup.found);
            T* found = nullptr;
            for (auto& c : components_)
                if ((found = dynamic_cast<T*>(c.get()))) break;
            if (!tearingDown_)
                lookups_.push_back({&typeid(T), const_cast<void*>(static_cast<const void*>(found))});
            return found;
        }
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (auto* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_.get(); t; t = t->parent())
            if (auto* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Moves on whenever a component is added or removed or an object changes parent anywhere, so a
    // lookup up or down the tree may be kept until it moves.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    friend class Object;
    explicit GameObject(const std::string& name);
    struct CloneTag {};
    GameObject(const GameObject& original, CloneTag);
    static GameObject* CopyTree(const GameObject& original, Transform* parent, Scene& scene,
                                std::vector<GameObject*>& made);

    void Attach(std::unique_ptr<Component> component);
    // Forgets the kept lookups; every change to components_ calls it.
    void ComponentsChanged() { lookups_.clear(); }
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        // A tree is searched again and again (the targets of a level), and most objects hold none: the
        // kept lookup says so without a cast.
        if (GetComponent<T>())
            for (auto& c : components_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren(out, includeInactive);
    }
    // Recomputes activeInHierarchy down the tree and runs OnEnable / OnDisable where it changed.
    void RefreshActive();
    void RemoveComponent(Component* c);
    void ForEachBehaviour(const auto& fn) const;

    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // GetComponent's answers by type, null ones included.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
    bool tearingDown_ = false;  // the components are being freed: nothing found may be kept
    Scene* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    static inline uint64_t hierarchyVersion_ = 0;
};

// Shows or hides an object that a reference may have lost; does nothing once it is gone.
inline void SetActiveIfAlive(const Ref<GameObject>& obj, bool active) {
    if (obj) obj->SetActive(active);
}

}  // namespace stel
