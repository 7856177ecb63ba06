/*
 * Gives a renderer its own material by copying the shared one on first request, or a default one
 * if there is none.
 */
#include "engine/render/MeshRenderer.h"

namespace stel {

Material& MeshRenderer::material() {
    if (!ownsMaterial_ || !sharedMaterial) {
        sharedMaterial = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

}  // namespace stel
