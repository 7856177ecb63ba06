/*
 * Gives each object a shared life token, through which every Ref finds it and which is cleared
 * when the object goes. During a copy the active CloneScope maps original tokens to new ones, so
 * that the copy's parts refer to each other.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace stel {

namespace detail {
namespace {
thread_local CloneScope* activeScope = nullptr;
}

// Scopes nest per thread; each restores the one before it, so they must end in reverse order.
CloneScope::CloneScope() : previous_(activeScope) {
    activeScope = this;
}
CloneScope::~CloneScope() {
    activeScope = previous_;
}
CloneScope* CloneScope::Active() {
    return activeScope;
}

TokenPtr CloneScope::TokenFor(const TokenPtr& original) {
    auto& slot = map_[original.get()];
    if (!slot) slot = std::make_shared<LifeToken>();
    return slot;
}

TokenPtr CloneScope::Remap(const TokenPtr& token) {
    // Only tokens already in the map are redirected, so TokenFor must run for a part before Refs
    // to it are copied. References to outside objects stay as they are.
    if (!activeScope || !token) return token;
    auto it = activeScope->map_.find(token.get());
    return it == activeScope->map_.end() ? token : it->second;
}
}  // namespace detail

namespace {
std::int64_t nextInstanceId = 1;
}

Object::Object() : token_(std::make_shared<detail::LifeToken>()), instanceId_(nextInstanceId++) {
    token_->object = this;
}

Object::Object(const Object& other)
    : name(other.name),
      token_(detail::CloneScope::Active() ? detail::CloneScope::Active()->TokenFor(other.token_)
                                          : std::make_shared<detail::LifeToken>()),
      instanceId_(nextInstanceId++) {
    token_->object = this;
}

Object::~Object() {
    ReleaseToken();
}

void Object::ReleaseToken() {
    // The token outlives the object while Refs hold it; repeated calls do no harm.
    if (token_) token_->object = nullptr;
}

void Object::Destroy(Object* obj, float delay) {
    if (obj && Engine::Exists()) Engine::Get().ScheduleDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (obj && Engine::Exists()) Engine::Get().DestroyNow(obj);
}

void Object::DontDestroyOnLoad(Object* obj) {
    if (!obj || !Engine::Exists()) return;
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    // The whole hierarchy moves, even when given a child or component.
    if (go) Engine::Get().MoveToPersistent(go->transform()->root()->gameObject());
}

}  // namespace stel
