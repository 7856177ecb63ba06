#pragma once
// The profile screen's country and avatar pickers. Countries are chosen by code: two pairs of codes
// share a display name, and a filtered list no longer has the table's positions.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Dropdown;
class DropdownFilter;
class Image;

class CountrySelector : public MonoBehaviour {
public:
    Ref<Image> Flag;
    Ref<Dropdown> CountryList;
    Ref<DropdownFilter> countryFilter;  // optional type-to-filter of CountryList
    Ref<Image> profilePic;
    Ref<Dropdown> awatarList;
    bool isInialized = false;

    void OnEnable() override;

    // CountryList's change notification: the option at that position becomes the profile's country.
    void OnCountriesListChange(int flagIndex);
    void OnAwatarChange(int awatarId);
    void SetAwatar();
    // Selects the option of that code, bringing back a filtered-out option first.
    void SelectCountry(const std::string& code);
    // The code of the option shown at that position; "" for none.
    std::string CodeAt(int position) const;

private:
    void FillCountries();
    void ShowFlag(const std::string& code);
    bool countriesFilled_ = false;
};

}  // namespace stel
