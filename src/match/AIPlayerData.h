#pragma once
// One bot identity of a match series.
#include <string>

namespace stel {

struct AIPlayerData {
    std::string aiName;
    std::string aiCountry;  // a country code
    bool isRival = false;   // taken from the rival-country table
};

}  // namespace stel
