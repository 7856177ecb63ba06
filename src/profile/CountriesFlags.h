#pragma once
// The country table: two-letter codes with their display names, and the flag picture of each code.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/platform/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "profile/LocationData.h"

namespace stel {

class Dropdown;
class MonoBehaviour;

// Every country of the table in list order; a drop-down filled from the table has these positions.
enum class CountriesNames : int {
    AD,
    AE,
    AF,
    AG,
    AI,
    AL,
    AM,
    AO,
    AQ,
    AR,
    AS,
    AT,
    AU,
    AW,
    AX,
    AZ,
    BA,
    BB,
    BD,
    BE,
    BF,
    BG,
    BH,
    BI,
    BJ,
    BL,
    BM,
    BN,
    BO,
    BQ,
    BR,
    BS,
    BT,
    BV,
    BW,
    BY,
    BZ,
    CA,
    CC,
    CD,
    CF,
    CG,
    CH,
    CI,
    CK,
    CL,
    CM,
    CN,
    CO,
    CR,
    CU,
    CV,
    CW,
    CX,
    CY,
    CZ,
    DE,
    DJ,
    DK,
    DM,
    DO,
    DZ,
    EC,
    EE,
    EG,
    EH,
    ER,
    ES,
    ET,
    FI,
    FJ,
    FK,
    FM,
    FO,
    FR,
    GA,
    GB,
    GD,
    GE,
    GF,
    GG,
    GH,
    GI,
    GL,
    GM,
    GN,
    GP,
    GQ,
    GR,
    GS,
    GT,
    GU,
    GW,
    GY,
    HK,
    HM,
    HN,
    HR,
    HT,
    HU,
    ID,
    IE,
    IL,
    IM,
    IN,
    IO,
    IQ,
    IR,
    IS,
    IT,
    JE,
    JM,
    JO,
    JP,
    KE,
    KG,
    KH,
    KI,
    KM,
    KN,
    KP,
    KR,
    KW,
    KY,
    KZ,
    LA,
    LB,
    LC,
    LI,
    LK,
    LR,
    LS,
    LT,
    LU,
    LV,
    LY,
    MA,
    MC,
    MD,
    ME,
    MF,
    MG,
    MH,
    MK,
    ML,
    MM,
    MN,
    MO,
    MP,
    MQ,
    MR,
    MS,
    MT,
    MU,
    MV,
    MW,
    MX,
    MY,
    MZ,
    NA,
    NC,
    NE,
    NF,
    NG,
    NI,
    NL,
    NO,
    NP,
    NR,
    NU,
    NZ,
    OM,
    PA,
    PE,
    PF,
    PG,
    PH,
    PK,
    PL,
    PM,
    PN,
    PR,
    PS,
    PT,
    PW,
    PY,
    QA,
    RE,
    RO,
    RS,
    RU,
    RW,
    SA,
    SB,
    SC,
    SD,
    SE,
    SG,
    SH,
    SI,
    SJ,
    SK,
    SL,
    SM,
    SN,
    SO,
    SR,
    SS,
    ST,
    SV,
    SX,
    SY,
    SZ,
    TC,
    TD,
    TF,
    TG,
    TH,
    TJ,
    TK,
    TL,
    TM,
    TN,
    TO,
    TR,
    TT,
    TV,
    TW,
    TZ,
    UA,
    UG,
    UM,
    US,
    UY,
    UZ,
    VA,
    VC,
    VE,
    VG,
    VI,
    VN,
    VU,
    WF,
    WS,
    YE,
    YT,
    ZA,
    ZM,
    ZW,
    EW
};

class CountriesFlags {
public:
    static constexpr int kCount = 250;
    static constexpr const char* kWorldCode = "EW";

    // Code to display name; every name starts with a space.
    static const std::unordered_map<std::string, std::string>& countryCodes_NamesMapping();
    // The code of a list position, "" outside the table.
    static std::string CodeOf(int index);
    // The list position of a code, -1 outside the table.
    static int IndexOf(const std::string& code);
    // The list position of the flag a code shows: the world's for a code that is empty or not in the table.
    static int FlagIndexOf(const std::string& CountryShortCode);

    // The flag of a code; the world flag for a code that is empty or not in the table.
    static std::shared_ptr<const Texture2D> LoadFlag(const std::string& CountryShortCode);
    // The flag of a list position; nothing outside the table.
    static std::shared_ptr<const Texture2D> LoadFlag(int name);
    // The same flag as a UI sprite.
    static SpritePtr LoadFlagSprite(const std::string& CountryShortCode);
    // The display name; "United States" (logged) for a code not in the table.
    static std::string GetNameOfCountry(const std::string& CountryShortCode);
    // Position of the first option reading name; -1 without a drop-down, with an empty name or no match.
    static int GetIndexByName(const Dropdown* dropDown, const std::string& name);
    static std::shared_ptr<const Texture2D> getRandomConuntryFlag();
    // A code (not a name) drawn uniformly from the whole table.
    static std::string GetRandomCountryName();

    // Answers with the location, or with nothing and the error flag set, when no usable reply came.
    using LocationDone = std::function<void(const std::optional<LocationData>&, bool isNetworkError)>;
    static constexpr const char* LocationServiceSetting = "locationServiceAddress";
    static constexpr double kLocationTimeoutSeconds = 6.0;
    // Asks the location service (the setting's address, path "/json") where the device is. The answer
    // arrives on the main thread while host lives and is active; a reply with a "fail" status or a code
    // outside the table counts as an error, so no caller stores it.
    static void GetLocation(MonoBehaviour* host, LocationDone Done,
                            double timeoutSeconds = kLocationTimeoutSeconds);
};

}  // namespace stel
