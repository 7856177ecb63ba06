#pragma once
// Number texts of the HUD and the results screens.
#include <string>

namespace stel {

class DecimalText {
public:
    // The shortest text that reads back as the same float: 85 as "85", 85.5 as "85.5".
    static std::string Shortest(float value);
    // At most two decimals, rounded half away from zero on the shortest text, no trailing zeros:
    // 1.5 as "1.5", 2 as "2", 1.005 as "1.01".
    static std::string UpToTwoDecimals(float value);
};

}  // namespace stel
