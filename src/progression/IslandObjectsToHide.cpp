/*
 * Records the material of each child renderer at Awake, then swaps them all for the controller's
 * black material or puts the recorded ones back. Awake also adds the object to its parent island's
 * list.
 */
#include "progression/IslandObjectsToHide.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "progression/Island.h"
#include "progression/IslandBuildController.h"

namespace stel {

std::vector<MeshRenderer*> IslandObjectsToHide::Renderers() const {
    return gameObject()->GetComponentsInChildren<MeshRenderer>(true);
}

void IslandObjectsToHide::Awake() {
    if (auto* island = gameObject()->GetComponentInParent<Island>())
        island->islandObjectsToHide.emplace_back(this);
    for (MeshRenderer* r : Renderers())
        startMaterial.push_back(r->sharedMaterial);
}

void IslandObjectsToHide::ChangeMaterials(bool isBlackesh) {
    const auto* controller = IslandBuildController::Instance.get();
    const std::vector<MeshRenderer*> renderers = Renderers();
    // Materials are matched to renderers by position, so the children must keep their order after
    // Awake; the second bound skips renderers added at the end.
    for (std::size_t i = 0; i < renderers.size() && i < startMaterial.size(); ++i) {
        if (!isBlackesh)
            renderers[i]->sharedMaterial = startMaterial[i];
        else if (controller && controller->blackMaterial)
            renderers[i]->sharedMaterial = controller->blackMaterial;
    }
}

}  // namespace stel
