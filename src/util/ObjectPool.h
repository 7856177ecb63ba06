#pragma once
// Keeps inactive copies of object templates for reuse. A template's name is the type key of its copies.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class ObjectPool : public MonoBehaviour {
public:
    static inline Ref<ObjectPool> instance;

    std::vector<Ref<GameObject>> objectTemplates;
    // Copies to prepare per template, by template index.
    std::vector<std::int32_t> amountToBuffer;
    // Copies for templates beyond the end of amountToBuffer.
    std::int32_t defaultBufferAmount = 3;
    // Idle copies per template, oldest first.
    std::vector<std::vector<Ref<GameObject>>> pooledObjects;
    // Parent of every idle copy.
    Ref<GameObject> containerObject;

    void Awake() override;
    void Start() override;

    // Deactivates obj and keeps it under the template of its name; one that matches no template stays
    // deactivated and is not kept.
    void PoolObject(GameObject* obj);
    // The oldest idle copy of the type, detached and active. With none idle: nothing when onlyPooled,
    // else a fresh copy of the template (active, named as copies are, not pooled). Nothing for an
    // unknown type.
    GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled);
    // As above; an idle copy takes pos's position and rotation before it is activated.
    GameObject* GetObjectForType(const std::string& objectType, bool onlyPooled, const Transform* pos);
    // As GetObjectForType, but an idle copy is left inactive.
    GameObject* GetObjectForType2(const std::string& objectType, bool onlyPooled);

private:
    int TemplateIndex(const std::string& name) const;
    GameObject* Take(const std::string& objectType, bool onlyPooled, bool activate, const Transform* pos);
};

}  // namespace stel
