/*
 * Fills the country and avatar lists once and on each enable selects the entries stored in the
 * profile. A choice comes back through the lists' change listeners, which write it to the profile
 * and redraw the flag or picture. Country positions pass through the optional filter on the way in
 * and out, because a narrowed list numbers its options differently from the country table.
 */
#include "frontend/CountrySelector.h"

#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "frontend/DropdownFilter.h"
#include "frontend/MainMenuManager.h"
#include "frontend/TextureSprite.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataController.h"
#include "profile/RivalsCountryController.h"

namespace stel {

void CountrySelector::OnEnable() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store || !CountryList) return;
    if (!countriesFilled_) FillCountries();
    const std::string code = store->playerData.countryCode;
    ShowFlag(code);
    Debug::Log("Country Code " + code);
    // A profile with no country yet selects the world entry.
    SelectCountry(code.empty() ? CountriesFlags::kWorldCode : code);
    SetAwatar();
}

// Runs once, guarded by countriesFilled_, as a second run would add a second listener. Options go
// in table order, so without a filter a position is the table index.
void CountrySelector::FillCountries() {
    CountryList->ClearOptions();
    CountryList->onValueChanged.AddListener([this](int position) { OnCountriesListChange(position); });
    std::vector<Dropdown::OptionData> options;
    for (int i = 0; i < CountriesFlags::kCount; ++i) {
        const std::string code = CountriesFlags::CodeOf(i);
        options.push_back({CountriesFlags::GetNameOfCountry(code), CountriesFlags::LoadFlagSprite(code)});
    }
    CountryList->AddOptions(options);
    // Must follow AddOptions, since the filter copies what the drop-down holds at that moment.
    if (countryFilter) countryFilter->TakeOptions();
    countriesFilled_ = true;
}

std::string CountrySelector::CodeAt(int position) const {
    return CountriesFlags::CodeOf(countryFilter ? countryFilter->FullIndexOf(position) : position);
}

void CountrySelector::SelectCountry(const std::string& code) {
    const int index = CountriesFlags::IndexOf(code);
    if (index < 0 || !CountryList) return;
    if (countryFilter && countryFilter->ShownPositionOf(index) < 0) {
        // The field is emptied without notifying it and the filter is then run directly, so the
        // full list comes back once, and also when there is no input field.
        if (countryFilter->inputField) countryFilter->inputField->SetTextWithoutNotify("");
        countryFilter->FilterDropdown("");
    }
    CountryList->SetValue(countryFilter ? countryFilter->ShownPositionOf(index) : index);
}

void CountrySelector::ShowFlag(const std::string& code) {
    if (Flag) Flag->sprite = CountriesFlags::LoadFlagSprite(code);
    if (MainMenuManager* menu = MainMenuManager::Instance.get(); menu && menu->flagMaterial)
        menu->flagMaterial->mainTexture = CountriesFlags::LoadFlag(code);
}

void CountrySelector::OnCountriesListChange(int flagIndex) {
    const std::string code = CodeAt(flagIndex);
    PlayerDataController* store = PlayerDataController::Instance.get();
    // A position that matches no option gives an empty code and leaves the profile as it was.
    if (code.empty() || !store) return;
    ShowFlag(code);
    store->playerData.countryCode = code;
    if (RivalsCountryController::Instance) RivalsCountryController::Instance->SetRivalCountry(code);
    // Comes after the new code is stored, because RefreshData reads the profile to draw the
    // header's flag.
    if (MainMenuManager::Instance) MainMenuManager::Instance->RefreshData();
}

void CountrySelector::SetAwatar() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store || !awatarList) return;
    // Options and listener are added on the first call alone; later calls just show the profile's
    // current avatar.
    if (!isInialized) {
        awatarList->ClearOptions();
        awatarList->onValueChanged.AddListener([this](int id) { OnAwatarChange(id); });
        std::vector<SpritePtr> pictures;
        for (const auto& avatar : store->playerAwaterList)
            pictures.push_back(TextureSprite::From(avatar));
        awatarList->AddOptions(pictures);
    }
    const int id = store->playerData.playerAwatarId;
    if (profilePic && id >= 0 && id < static_cast<int>(store->playerAwaterList.size()))
        profilePic->sprite = TextureSprite::From(store->playerAwaterList[id]);
    awatarList->SetValue(id);
    isInialized = true;
}

void CountrySelector::OnAwatarChange(int awatarId) {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store || awatarId < 0 || awatarId >= static_cast<int>(store->playerAwaterList.size())) return;
    store->playerData.playerAwatarId = awatarId;
    if (profilePic) profilePic->sprite = TextureSprite::From(store->playerAwaterList[awatarId]);
}

}  // namespace stel
