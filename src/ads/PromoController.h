#pragma once
// The persistent cross-promotion catalogue: the maker's other games, with icons the game paints.
#include <string>
#include <vector>

#include "ads/AdsList.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class PromoController : public MonoBehaviour {
public:
    static inline Ref<PromoController> instance;
    std::vector<AdsList> adsList;

    void Awake() override;
    void Start() override;

    // The catalogue of content/promotions.json with its icons painted; empty (the reason logged) when
    // the file cannot be read.
    static std::vector<AdsList> LoadCatalogue();
    // The store's app-details page (the "storeAppDetailsAddress" setting) for a package identifier.
    static std::string StoreLink(const std::string& bundleId);
    // The catalogue of the live controller, or an empty one.
    static const std::vector<AdsList>& Catalogue();
};

}  // namespace stel
