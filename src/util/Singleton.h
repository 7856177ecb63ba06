#pragma once
// Base of a scene component with one globally reachable instance. The first instance registers itself
// when it wakes; a later one destroys its whole object. A derived Awake calls Singleton<T>::Awake() first
// and stops when s_Instance() is not itself.
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Event.h"

namespace stel {

template <typename T>
class Singleton : public MonoBehaviour {
public:
    static T* s_Instance() { return instance_.get(); }
    static bool s_InstanceExists() { return instance_ != nullptr; }
    // Raised when an instance registers itself.
    static inline Event<> InstanceSet;

    void Awake() override {
        if (instance_) {
            Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        InstanceSet.Invoke();
    }
    void OnDestroy() override {
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace stel
