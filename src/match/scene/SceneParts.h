#pragma once
// Small helpers the match scene's builders share: named objects with a pose, meshes with a colour, and
// templates made once per run.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/PrimitiveMesh.h"

namespace stel {

class MeshRenderer;

struct SceneParts {
    // An object under parent (or a root when parent is null) in the scene being built, or, when
    // parent is a template, as part of that template.
    static GameObject* Child(GameObject* parent, const std::string& name, Vector3 localPosition = {},
                             Vector3 localScale = Vector3::one());
    // Adds a mesh renderer of that shape and colour to obj.
    static MeshRenderer* Paint(GameObject* obj, PrimitiveMesh mesh, Color color);
    // A visible part: Child + Paint.
    static GameObject* Part(GameObject* parent, const std::string& name, PrimitiveMesh mesh, Color color,
                            Vector3 localPosition, Vector3 localScale);
    // The template of that name, built by build on first request.
    static GameObject* Template(const std::string& name, const std::function<void(GameObject*)>& build);
};

}  // namespace stel
