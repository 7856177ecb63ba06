/*
 * Creates and poses the match scene's objects, either live or as parts of a template, and keeps
 * one template per name by looking it up before building it.
 */
#include "match/scene/SceneParts.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace stel {

GameObject* SceneParts::Child(GameObject* parent, const std::string& name, Vector3 localPosition,
                              Vector3 localScale) {
    // A template's child must be a template too, so the parent decides which kind of object is
    // created.
    bool inTemplate = parent && parent->IsTemplate();
    GameObject* obj = inTemplate ? GameObject::CreateTemplate(name) : GameObject::Create(name);
    if (parent) obj->transform()->SetParent(parent->transform(), false);
    obj->transform()->SetLocalPosition(localPosition);
    obj->transform()->SetLocalScale(localScale);
    return obj;
}

MeshRenderer* SceneParts::Paint(GameObject* obj, PrimitiveMesh mesh, Color color) {
    auto* renderer = obj->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    renderer->SetColor(color);
    return renderer;
}

GameObject* SceneParts::Part(GameObject* parent, const std::string& name, PrimitiveMesh mesh, Color color,
                             Vector3 localPosition, Vector3 localScale) {
    GameObject* obj = Child(parent, name, localPosition, localScale);
    Paint(obj, mesh, color);
    return obj;
}

GameObject* SceneParts::Template(const std::string& name, const std::function<void(GameObject*)>& build) {
    // The search is over before build runs, so build may itself ask for other templates. Only
    // parentless objects count, so a part that shares the name is passed over.
    for (const auto& obj : Engine::Get().templateScene()->objects())
        if (obj->name == name && !obj->transform()->parent()) return obj.get();
    GameObject* root = GameObject::CreateTemplate(name);
    build(root);
    return root;
}

}  // namespace stel
