/*
 * Builds, copies, finds, shows and tears down the objects of scenes. New and copied objects are
 * handed to a scene, which owns them, while each object owns its transform and components. Changes
 * to the component list drop the kept lookups and move hierarchyVersion_ on. Components are
 * reported to the engine only once their scene is running, and only after the object itself is in
 * a consistent state.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Scene.h"

namespace stel {

namespace {
// Walks the whole tree before CopyTree copies its first part, so the scope already knows the token
// of a part that is copied late but referred to early.
void MapTokens(const GameObject* go, detail::CloneScope& scope) {
    scope.TokenFor(go->Token());
    scope.TokenFor(go->transform()->Token());
    for (auto& c : go->components())
        scope.TokenFor(c->Token());
    for (Transform* child : go->transform()->children())
        MapTokens(child->gameObject(), scope);
}
}  // namespace

const std::string& Component::tag() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return gameObject_ ? gameObject_->tag : none;
}

GameObject::GameObject(const std::string& objectName) : transform_(std::make_unique<Transform>()) {
    name = objectName;
    transform_->AttachTo(this, transform_.get());
    transform_->name = objectName;
}

// The flag goes up before the components are freed, so a GetComponent call made meanwhile keeps no
// pointer that is about to dangle. The transform goes last, so it outlives the components attached
// to it.
GameObject::~GameObject() {
    ++hierarchyVersion_;
    tearingDown_ = true;
    ComponentsChanged();
    components_.clear();
    transform_.reset();
}

GameObject* GameObject::Create(const std::string& objectName) {
    return Engine::Get().creationScene()->Adopt(std::unique_ptr<GameObject>(new GameObject(objectName)));
}

GameObject* GameObject::CreateTemplate(const std::string& objectName) {
    return Engine::Get().templateScene()->Adopt(std::unique_ptr<GameObject>(new GameObject(objectName)));
}

// Membership of the template scene is the only mark of a template. Without an engine the answer is
// false, since Get would dereference null.
bool GameObject::IsTemplate() const {
    return Engine::Exists() && scene_ == Engine::Get().templateScene();
}

// Copies the object's own values and transform, then points the new transform at the copy.
// Components, parent and activeInHierarchy_ are left to CopyTree.
GameObject::GameObject(const GameObject& original, CloneTag)
    : Object(original),
      tag(original.tag),
      layer(original.layer),
      transform_(std::make_unique<Transform>(*original.transform_)),
      activeSelf_(original.activeSelf_) {
    transform_->AttachTo(this, transform_.get());
}

// Copies depth first, each parent before its children, so made.front() is the root and a parent's
// active state is settled when a child reads it.
GameObject* GameObject::CopyTree(const GameObject& original, Transform* parent, Scene& scene,
                                 std::vector<GameObject*>& made) {
    GameObject* copy = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(original, CloneTag{})));
    made.push_back(copy);
    ++hierarchyVersion_;
    if (parent) {
        copy->transform_->parent_ = parent;
        parent->children_.push_back(copy->transform_.get());
    }
    // Set directly and not through RefreshActive, so nothing is reported to the engine while the
    // tree is half copied.
    copy->activeInHierarchy_ = copy->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    for (auto& c : original.components_) {
        std::unique_ptr<Component> cloned = c->Clone();
        if (!cloned) {
            Debug::LogError("A component of " + original.name + " cannot be copied");
            continue;
        }
        cloned->AttachTo(copy, copy->transform());
        copy->components_.push_back(std::move(cloned));
        copy->ComponentsChanged();
    }
    for (Transform* child : original.transform_->children())
        CopyTree(*child->gameObject(), copy->transform_.get(), scene, made);
    return copy;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    // A copy lives in its parent's scene, so one made under a template's transform joins the
    // templates.
    Scene* target = parent ? parent->gameObject()->scene() : engine.creationScene();
    std::vector<GameObject*> made;
    {
        // The whole copy exists before any reference in it is copied, so references inside the
        // original land on the copy's own parts.
        detail::CloneScope scope;
        MapTokens(original, scope);
        CopyTree(*original, parent, *target, made);
    }
    made.front()->name = original->name + "(Clone)";
    // Reporting waits until the whole tree exists. GetComponents returns its own list, so a
    // component added during a call does not upset the loop.
    if (target->running_)
        for (GameObject* go : made)
            if (go->activeInHierarchy())
                for (auto* c : go->GetComponents<Component>())
                    engine.OnComponentAttached(c);
    return made.front();
}

GameObject* GameObject::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                                    Transform* parent) {
    GameObject* copy = Instantiate(original, parent);
    if (copy) copy->transform()->SetPositionAndRotation(position, rotation);
    return copy;
}

GameObject* GameObject::Find(const std::string& objectName) {
    for (Scene* s : Engine::Get().loadedScenes())
        for (auto& go : s->objects())
            if (go->activeInHierarchy() && go->name == objectName) return go.get();
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& t) {
    // Gathers all matches, then takes the first in scene order; inactive objects are not found.
    auto all = FindGameObjectsWithTag(t);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& t) {
    std::vector<GameObject*> out;
    for (Scene* s : Engine::Get().loadedScenes())
        for (auto& go : s->objects())
            if (go->activeInHierarchy() && go->tag == t) out.push_back(go.get());
    return out;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    RefreshActive();
}

void GameObject::RefreshActive() {
    Transform* parent = transform_->parent();
    bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // Stops the descent too, since children depend only on their own flag and this one. Showing a
    // parent leaves a child with activeSelf_ false as it was, along with everything below it.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (scene_ && scene_->running_ && Engine::Exists()) {
        // Taken first because a call into the engine may add components, which could move the
        // storage of components_ during the loop.
        std::vector<Component*> snapshot;
        for (auto& c : components_)
            snapshot.push_back(c.get());
        for (Component* c : snapshot)
            Engine::Get().OnComponentAttached(c);
    }
    std::vector<Transform*> children = transform_->children();
    for (Transform* child : children)
        child->gameObject()->RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->AttachTo(this, transform());
    raw->name = name;
    components_.push_back(std::move(component));
    // A lookup for this type may have been kept as null, so it must go before the engine hears of
    // the component and looks it up.
    ComponentsChanged();
    ++hierarchyVersion_;
    if (scene_ && scene_->running_ && Engine::Exists()) Engine::Get().OnComponentAttached(raw);
}

void GameObject::RemoveComponent(Component* c) {
    // Erasing frees the component, so c must not be used afterwards; a component not held here
    // leaves the list as it is.
    std::erase_if(components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    ComponentsChanged();
    ++hierarchyVersion_;
}

}  // namespace stel
