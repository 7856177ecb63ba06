/*
 * Recycles copies of templates through one idle list per template: Start fills the lists, Take
 * hands out the oldest copy and PoolObject puts one back. The object's name picks the list, so a
 * copy has to carry its template's name to be kept. A copy that has been handed out is not tracked
 * until PoolObject receives it again.
 */
#include "util/ObjectPool.h"

namespace stel {

void ObjectPool::Awake() {
    instance = this;
}

void ObjectPool::Start() {
    containerObject = GameObject::Create("ObjectPool");
    // The lists must exist before the loop, as PoolObject keeps nothing whose index lies beyond
    // them.
    pooledObjects.assign(objectTemplates.size(), {});
    for (std::size_t i = 0; i < objectTemplates.size(); ++i) {
        // With amounts {5, 2} and three templates, the third gets defaultBufferAmount copies.
        int count = i < amountToBuffer.size() ? amountToBuffer[i] : defaultBufferAmount;
        const Ref<GameObject>& original = objectTemplates[i];
        if (!original) continue;
        for (int n = 0; n < count; ++n) {
            GameObject* copy = GameObject::Instantiate(original.get());
            copy->name = original->name;
            PoolObject(copy);
        }
    }
}

int ObjectPool::TemplateIndex(const std::string& name) const {
    // Empty slots are skipped but still counted, so the index fits pooledObjects too; of templates
    // sharing a name, the first wins.
    for (std::size_t i = 0; i < objectTemplates.size(); ++i)
        if (objectTemplates[i] && objectTemplates[i]->name == name) return static_cast<int>(i);
    return -1;
}

void ObjectPool::PoolObject(GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    int i = TemplateIndex(obj->name);
    if (i < 0 || i >= static_cast<int>(pooledObjects.size())) return;
    if (containerObject) obj->transform()->SetParent(containerObject->transform());
    pooledObjects[i].push_back(obj);
}

GameObject* ObjectPool::Take(const std::string& objectType, bool onlyPooled, bool activate,
                             const Transform* pos) {
    int i = TemplateIndex(objectType);
    if (i < 0) return nullptr;
    // at throws while the lists are not yet sized, as before Start.
    std::vector<Ref<GameObject>>& idle = pooledObjects.at(i);
    // Copies destroyed while idle are skipped.
    std::erase_if(idle, [](const Ref<GameObject>& r) { return !r; });
    // A fresh copy leaves here, so pos and activate affect idle copies only.
    if (idle.empty()) return onlyPooled ? nullptr : GameObject::Instantiate(objectTemplates[i].get());
    GameObject* obj = idle.front().get();
    idle.erase(idle.begin());
    obj->transform()->SetParent(nullptr);
    if (pos) obj->transform()->SetPositionAndRotation(pos->position(), pos->rotation());
    if (activate) obj->SetActive(true);
    return obj;
}

GameObject* ObjectPool::GetObjectForType(const std::string& objectType, bool onlyPooled) {
    return Take(objectType, onlyPooled, true, nullptr);
}

GameObject* ObjectPool::GetObjectForType(const std::string& objectType, bool onlyPooled,
                                         const Transform* pos) {
    return Take(objectType, onlyPooled, true, pos);
}

GameObject* ObjectPool::GetObjectForType2(const std::string& objectType, bool onlyPooled) {
    return Take(objectType, onlyPooled, false, nullptr);
}

}  // namespace stel
