#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "profile/DataContainerPlayer.h"
#include "profile/PlayerEnvironmentDefaultData.h"
#include "profile/PromoDataScript.h"

namespace stel {

// The catalogue a fresh profile is built from: starting balances, weapons, environments and
// promotion entries (content/catalogue.json).
class PlayerData : public MonoBehaviour {
public:
    static constexpr const char* kCatalogueFile = "catalogue.json";

    // Fills the catalogue from content/catalogue.json; false, with the reason logged, when it is
    // missing or malformed.
    bool LoadCatalogue();

    int32_t PlayerGold = 100;
    int32_t PlayerCash = 100;
    int32_t CurrentPlayerLevel = 1;
    int32_t CurrentMode = 1;
    int32_t NitrosCount = 0;
    std::vector<DataContainerPlayer> PlayersList;
    std::vector<PlayerEnvironmentDefaultData> envioronmentList;
    std::vector<PromoDataScript> promoList;
};

template <class Record, class Visitor>
requires std::is_same_v<std::remove_const_t<Record>, PlayerData>
void ForEachMember(Record& r, Visitor&& v) {
    v("PlayerGold", r.PlayerGold);
    v("PlayerCash", r.PlayerCash);
    v("CurrentPlayerLevel", r.CurrentPlayerLevel);
    v("CurrentMode", r.CurrentMode);
    v("NitrosCount", r.NitrosCount);
    v("PlayersList", r.PlayersList);
    v("envioronmentList", r.envioronmentList);
    v("promoList", r.promoList);
}

}  // namespace stel
