#pragma once
// A Singleton whose object survives scene loads.
#include "util/Singleton.h"

namespace stel {

template <typename T>
class PersistentSingleton : public Singleton<T> {
public:
    void Awake() override {
        Singleton<T>::Awake();
        if (Singleton<T>::s_Instance() == static_cast<T*>(this))
            Object::DontDestroyOnLoad(this->gameObject());
    }
};

}  // namespace stel
