#pragma once
// The regional bot names: which countries the player's country meets, and what their bots are called.
// The table is content/rivalcountries.json, one entry per country of the country table.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "profile/RivalCountryData.h"

namespace stel {

class RivalsCountryController : public MonoBehaviour {
public:
    static constexpr const char* TableFile = "rivalcountries.json";
    static inline Ref<RivalsCountryController> Instance;

    std::vector<RivalCountryData> rivalCountryDataList;
    // The entry of the player's country; null when the country is not in the table.
    const RivalCountryData* countryData = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Chooses the player's country and maps each of its rival codes to that rival's name list.
    void SetRivalCountry(const std::string& countryCode);
    // The table of the content file; empty (logged) when it cannot be read.
    static std::vector<RivalCountryData> LoadTable();

private:
    RivalCountryData* Find(const std::string& countryCode);
};

}  // namespace stel
