#pragma once
// Base of a component reached through Instance, which finds it in the loaded scenes or makes an object
// for it on first use. Its object survives scene loads; a second instance destroys its own object.
#include "engine/core/MonoBehaviour.h"
#include "util/SceneSearch.h"
#include "util/TypeName.h"

namespace stel {

template <typename T>
class GenericSingletonClass : public MonoBehaviour {
public:
    static inline Ref<T> instance;

    static T* Instance() {
        if (instance) return instance.get();
        T* found = SceneSearch::FindObjectOfType<T>();
        if (!found) found = GameObject::Create(TypeName::Of<T>())->template AddComponent<T>();
        instance = found;
        return found;
    }

    void Awake() override {
        DontDestroyOnLoad(gameObject());
        if (instance && instance != static_cast<T*>(this)) {
            Destroy(gameObject());
            return;
        }
        instance = static_cast<T*>(this);
    }
};

}  // namespace stel
