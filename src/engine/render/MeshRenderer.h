#pragma once
// Draws one primitive mesh at its object's transform with a material.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

namespace stel {

class MeshRenderer : public Behaviour {
public:
    MeshRenderer() : sharedMaterial(std::make_shared<Material>()) {}
    // A copy shares its original's material until it asks for its own through material().
    MeshRenderer(const MeshRenderer& o) : Behaviour(o), mesh(o.mesh), sharedMaterial(o.sharedMaterial) {}

    PrimitiveMesh mesh = PrimitiveMesh::Box;
    std::shared_ptr<Material> sharedMaterial;

    // This renderer's own material: the shared one is copied the first time, so changes stay here.
    Material& material();
    void SetColor(Color c) { material().color = c; }

private:
    bool ownsMaterial_ = false;
};

}  // namespace stel
