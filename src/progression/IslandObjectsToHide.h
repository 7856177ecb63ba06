#pragma once
// Scenery of an island that turns black while the island is locked.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Material;
class MeshRenderer;

class IslandObjectsToHide : public MonoBehaviour {
public:
    std::vector<std::shared_ptr<Material>> startMaterial;

    void Awake() override;
    void ChangeMaterials(bool isBlackesh);

private:
    std::vector<MeshRenderer*> Renderers() const;
};

}  // namespace stel
