#pragma once
// Base of everything a scene holds, and the weak handle that game code keeps to it.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace stel {

class Object;

namespace detail {
// Shared by an object and every Ref to it; cleared when the object is destroyed.
struct LifeToken {
    Object* object = nullptr;
};
using TokenPtr = std::shared_ptr<LifeToken>;

// While a template is copied, references between its own parts are redirected to the copy's parts.
class CloneScope {
public:
    CloneScope();
    ~CloneScope();
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;
    // The copy's token for an original's token: made on first request, so copies can be wired before
    // they exist.
    TokenPtr TokenFor(const TokenPtr& original);
    static CloneScope* Active();
    static TokenPtr Remap(const TokenPtr& token);

private:
    std::unordered_map<LifeToken*, TokenPtr> map_;
    CloneScope* previous_;
};
}  // namespace detail

class Object {
public:
    Object();
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    std::int64_t GetInstanceID() const { return instanceId_; }
    const detail::TokenPtr& Token() const { return token_; }

    // Destroys a game object (with its children) or a component at the end of the frame, after delay
    // seconds of scaled time.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    static void DontDestroyOnLoad(Object* obj);

protected:
    // Marks the object gone for every Ref; called by its owner just before it is freed.
    void ReleaseToken();

private:
    detail::TokenPtr token_;
    std::int64_t instanceId_;
};

// Weak handle: reads as null once its target has been destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : token_(obj ? obj->Token() : nullptr) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : token_(detail::CloneScope::Remap(other.Token())) {}
    Ref(const Ref& other) : token_(detail::CloneScope::Remap(other.token_)) {}
    Ref& operator=(const Ref& other) = default;
    Ref& operator=(T* obj) { return *this = Ref(obj); }

    T* get() const { return token_ && token_->object ? static_cast<T*>(token_->object) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    const detail::TokenPtr& Token() const { return token_; }

private:
    detail::TokenPtr token_;
};

}  // namespace stel
