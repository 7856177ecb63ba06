/*
 * Turns country codes, list positions and display names into one another and into flag pictures,
 * all from one constant table. The list position is the common currency: a code is first looked up
 * to a position, and the position then picks the row whose code names the picture. Flag lookups by
 * code fall back to the world's row, while the plain lookups report a miss as -1 or an empty
 * string. Apart from the table, an asynchronous web request asks where the device is and hands its
 * caller either a parsed location or an error flag.
 */
#include "profile/CountriesFlags.h"

#include <array>

#include "art/GamePictures.h"
#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Random.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/ui/Dropdown.h"

namespace stel {

namespace {

// One row of the table. Rows are found by position, so a country added or moved here needs the
// same change in CountriesNames, and kCount has to equal the number of rows: too many rows do not
// compile, while too few leave null codes at the end, which IndexOf would then compare with.
struct CountryEntry {
    const char* code;
    const char* name;
};

// In the order of CountriesNames.
constexpr std::array<CountryEntry, CountriesFlags::kCount> kCountries = {{
    {"AD", " Andorra"},
    {"AE", " United Arab Emirates"},
    {"AF", " Afghanistan"},
    {"AG", " Antigua and Barbuda"},
    {"AI", " Anguilla"},
    {"AL", " Albania"},
    {"AM", " Armenia"},
    {"AO", " Angola"},
    {"AQ", " Antarctica"},
    {"AR", " Argentina"},
    {"AS", " American Samoa"},
    {"AT", " Austria"},
    {"AU", " Australia"},
    {"AW", " Aruba"},
    {"AX", " Åland Islands"},
    {"AZ", " Azerbaijan"},
    {"BA", " Bosnia and Herzegovina"},
    {"BB", " Barbados"},
    {"BD", " Bangladesh"},
    {"BE", " Belgium"},
    {"BF", " Burkina Faso"},
    {"BG", " Bulgaria"},
    {"BH", " Bahrain"},
    {"BI", " Burundi"},
    {"BJ", " Benin"},
    {"BL", " Saint Barthélemy"},
    {"BM", " Bermuda"},
    {"BN", " Brunei Darussalam"},
    {"BO", " Bolivia"},
    {"BQ", " Bonaire"},
    {"BR", " Brazil"},
    {"BS", " Bahamas"},
    {"BT", " Bhutan"},
    {"BV", " Bouvet Island"},
    {"BW", " Botswana"},
    {"BY", " Belarus"},
    {"BZ", " Belize"},
    {"CA", " Canada"},
    {"CC", " Cocos (Keeling) Islands"},
    {"CD", " Congo"},
    {"CF", " Central African Republic"},
    {"CG", " Congo"},
    {"CH", " Switzerland"},
    {"CI", " Côte d'Ivoire"},
    {"CK", " Cook Islands"},
    {"CL", " Chile"},
    {"CM", " Cameroon"},
    {"CN", " China"},
    {"CO", " Colombia"},
    {"CR", " Costa Rica"},
    {"CU", " Cuba"},
    {"CV", " Cabo Verde"},
    {"CW", " Curaçao"},
    {"CX", " Christmas Island"},
    {"CY", " Cyprus"},
    {"CZ", " Czech Republic"},
    {"DE", " Germany"},
    {"DJ", " Djibouti"},
    {"DK", " Denmark"},
    {"DM", " Dominica"},
    {"DO", " Dominican Republic"},
    {"DZ", " Algeria"},
    {"EC", " Ecuador"},
    {"EE", " Estonia"},
    {"EG", " Egypt"},
    {"EH", " Western Sahara"},
    {"ER", " Eritrea"},
    {"ES", " Spain"},
    {"ET", " Ethiopia"},
    {"FI", " Finland"},
    {"FJ", " Fiji"},
    {"FK", " Falkland Islands (Malvinas)"},
    {"FM", " Micronesia"},
    {"FO", " Faroe Islands"},
    {"FR", " France"},
    {"GA", " Gabon"},
    {"GB", " United Kingdom of Great Britain"},
    {"GD", " Grenada"},
    {"GE", " Georgia"},
    {"GF", " French Guiana"},
    {"GG", " Guernsey"},
    {"GH", " Ghana"},
    {"GI", " Gibraltar"},
    {"GL", " Greenland"},
    {"GM", " Gambia"},
    {"GN", " Guinea"},
    {"GP", " Guadeloupe"},
    {"GQ", " Equatorial Guinea"},
    {"GR", " Greece"},
    {"GS", " South Georgia and the South Sandwich Islands"},
    {"GT", " Guatemala"},
    {"GU", " Guam"},
    {"GW", " Guinea-Bissau"},
    {"GY", " Guyana"},
    {"HK", " Hong Kong"},
    {"HM", " Heard Island and McDonald Islands"},
    {"HN", " Honduras"},
    {"HR", " Croatia"},
    {"HT", " Haiti"},
    {"HU", " Hungary"},
    {"ID", " Indonesia"},
    {"IE", " Ireland"},
    {"IL", " Israel"},
    {"IM", " Isle of Man"},
    {"IN", " India"},
    {"IO", " British Indian Ocean Territory"},
    {"IQ", " Iraq"},
    {"IR", " Iran"},
    {"IS", " Iceland"},
    {"IT", " Italy"},
    {"JE", " Jersey"},
    {"JM", " Jamaica"},
    {"JO", " Jordan"},
    {"JP", " Japan"},
    {"KE", " Kenya"},
    {"KG", " Kyrgyzstan"},
    {"KH", " Cambodia"},
    {"KI", " Kiribati"},
    {"KM", " Comoros"},
    {"KN", " Saint Kitts and Nevis"},
    {"KP", " Korea"},
    {"KR", " Korea"},
    {"KW", " Kuwait"},
    {"KY", " Cayman Islands"},
    {"KZ", " Kazakhstan"},
    {"LA", " Lao People's Democratic Republic"},
    {"LB", " Lebanon"},
    {"LC", " Saint Lucia"},
    {"LI", " Liechtenstein"},
    {"LK", " Sri Lanka"},
    {"LR", " Liberia"},
    {"LS", " Lesotho"},
    {"LT", " Lithuania"},
    {"LU", " Luxembourg"},
    {"LV", " Latvia"},
    {"LY", " Libya"},
    {"MA", " Morocco"},
    {"MC", " Monaco"},
    {"MD", " Moldova"},
    {"ME", " Montenegro"},
    {"MF", " Saint Martin (French part)"},
    {"MG", " Madagascar"},
    {"MH", " Marshall Islands"},
    {"MK", " Macedonia"},
    {"ML", " Mali"},
    {"MM", " Myanmar"},
    {"MN", " Mongolia"},
    {"MO", " Macao"},
    {"MP", " Northern Mariana Islands"},
    {"MQ", " Martinique"},
    {"MR", " Mauritania"},
    {"MS", " Montserrat"},
    {"MT", " Malta"},
    {"MU", " Mauritius"},
    {"MV", " Maldives"},
    {"MW", " Malawi"},
    {"MX", " Mexico"},
    {"MY", " Malaysia"},
    {"MZ", " Mozambique"},
    {"NA", " Namibia"},
    {"NC", " New Caledonia"},
    {"NE", " Niger"},
    {"NF", " Norfolk Island"},
    {"NG", " Nigeria"},
    {"NI", " Nicaragua"},
    {"NL", " Netherlands"},
    {"NO", " Norway"},
    {"NP", " Nepal"},
    {"NR", " Nauru"},
    {"NU", " Niue"},
    {"NZ", " New Zealand"},
    {"OM", " Oman"},
    {"PA", " Panama"},
    {"PE", " Peru"},
    {"PF", " French Polynesia"},
    {"PG", " Papua New Guinea"},
    {"PH", " Philippines"},
    {"PK", " Pakistan"},
    {"PL", " Poland"},
    {"PM", " Saint Pierre and Miquelon"},
    {"PN", " Pitcairn"},
    {"PR", " Puerto Rico"},
    {"PS", " Palestine"},
    {"PT", " Portugal"},
    {"PW", " Palau"},
    {"PY", " Paraguay"},
    {"QA", " Qatar"},
    {"RE", " Réunion"},
    {"RO", " Romania"},
    {"RS", " Serbia"},
    {"RU", " Russian Federation"},
    {"RW", " Rwanda"},
    {"SA", " Saudi Arabia"},
    {"SB", " Solomon Islands"},
    {"SC", " Seychelles"},
    {"SD", " Sudan"},
    {"SE", " Sweden"},
    {"SG", " Singapore"},
    {"SH", " Saint Helena"},
    {"SI", " Slovenia"},
    {"SJ", " Svalbard and Jan Mayen"},
    {"SK", " Slovakia"},
    {"SL", " Sierra Leone"},
    {"SM", " San Marino"},
    {"SN", " Senegal"},
    {"SO", " Somalia"},
    {"SR", " Suriname"},
    {"SS", " South Sudan"},
    {"ST", " Sao Tome and Principe"},
    {"SV", " El Salvador"},
    {"SX", " Sint Maarten (Dutch part)"},
    {"SY", " Syrian Arab Republic"},
    {"SZ", " Swaziland"},
    {"TC", " Turks and Caicos Islands"},
    {"TD", " Chad"},
    {"TF", " French Southern Territories"},
    {"TG", " Togo"},
    {"TH", " Thailand"},
    {"TJ", " Tajikistan"},
    {"TK", " Tokelau"},
    {"TL", " Timor-Leste"},
    {"TM", " Turkmenistan"},
    {"TN", " Tunisia"},
    {"TO", " Tonga"},
    {"TR", " Turkey"},
    {"TT", " Trinidad and Tobago"},
    {"TV", " Tuvalu"},
    {"TW", " Taiwan"},
    {"TZ", " Tanzania"},
    {"UA", " Ukraine"},
    {"UG", " Uganda"},
    {"UM", " United States Minor Outlying Islands"},
    {"US", " United States of America"},
    {"UY", " Uruguay"},
    {"UZ", " Uzbekistan"},
    {"VA", " Holy See"},
    {"VC", " Saint Vincent and the Grenadines"},
    {"VE", " Venezuela"},
    {"VG", " Virgin Islands British"},
    {"VI", " Virgin Islands U.S."},
    {"VN", " Viet Nam"},
    {"VU", " Vanuatu"},
    {"WF", " Wallis and Futuna"},
    {"WS", " Samoa"},
    {"YE", " Yemen"},
    {"YT", " Mayotte"},
    {"ZA", " South Africa"},
    {"ZM", " Zambia"},
    {"ZW", " Zimbabwe"},
    {"EW", " World"},
}};

}  // namespace

// The map is built from the table on the first call and kept for the rest of the run, so callers
// may hold on to the reference. It has no order; list positions come from the table itself.
const std::unordered_map<std::string, std::string>& CountriesFlags::countryCodes_NamesMapping() {
    static const auto mapping = [] {
        std::unordered_map<std::string, std::string> m;
        for (const auto& c : kCountries)
            m.emplace(c.code, c.name);
        return m;
    }();
    return mapping;
}

// A linear search with an exact, case-sensitive comparison: "US" gives 232, "us" gives -1.
int CountriesFlags::IndexOf(const std::string& code) {
    for (int i = 0; i < kCount; ++i)
        if (code == kCountries[i].code) return i;
    return -1;
}

// The reverse of IndexOf. The range is checked here because indexing the array does no check of
// its own, so the -1 of a failed lookup can be passed straight in and comes back as an empty code.
std::string CountriesFlags::CodeOf(int index) {
    return index >= 0 && index < kCount ? kCountries[index].code : "";
}

// A code that is empty or not in the table, such as one another player sent, shows the world's flag.
int CountriesFlags::FlagIndexOf(const std::string& CountryShortCode) {
    const int index = IndexOf(CountryShortCode);
    // The world's row is the last one, at 249. As long as kWorldCode has a row the result is a
    // valid position, which LoadFlagSprite relies on when it indexes the table without a check.
    return index >= 0 ? index : IndexOf(kWorldCode);
}

std::shared_ptr<const Texture2D> CountriesFlags::LoadFlag(const std::string& CountryShortCode) {
    return LoadFlag(FlagIndexOf(CountryShortCode));
}

// The argument is a list position despite its name. The picture's key is built from the code in
// that row, so position 1 asks for "flag_AE"; a new country therefore needs a picture under its
// own code.
std::shared_ptr<const Texture2D> CountriesFlags::LoadFlag(int name) {
    if (name < 0 || name >= kCount) return nullptr;
    return GamePictures::Get(std::string("flag_") + kCountries[name].code);
}

SpritePtr CountriesFlags::LoadFlagSprite(const std::string& CountryShortCode) {
    return GamePictures::Sprite(std::string("flag_") + kCountries[FlagIndexOf(CountryShortCode)].code);
}

// Looks the code up exactly as given, with no fallback to the world's name. The text returned for
// an unknown code is not taken from the table, where US reads " United States of America" with its
// leading space.
std::string CountriesFlags::GetNameOfCountry(const std::string& CountryShortCode) {
    const auto& mapping = countryCodes_NamesMapping();
    if (auto it = mapping.find(CountryShortCode); it != mapping.end()) return it->second;
    Debug::Log("CountryShortCode " + CountryShortCode);
    return "United States";
}

// The option's text has to equal the name in full, including the space that table names start
// with: "Canada" does not find an option reading " Canada".
int CountriesFlags::GetIndexByName(const Dropdown* dropDown, const std::string& name) {
    if (!dropDown || name.empty()) return -1;
    for (size_t i = 0; i < dropDown->options.size(); ++i)
        if (dropDown->options[i].text == name) return static_cast<int>(i);
    return -1;
}

// The draw covers the world's row as well as the countries.
std::shared_ptr<const Texture2D> CountriesFlags::getRandomConuntryFlag() {
    return LoadFlag(Random::Range(0, kCount));
}

// Each call draws afresh, so this code does not belong to a flag from getRandomConuntryFlag. For a
// matching pair, draw the code here and pass it to LoadFlag.
std::string CountriesFlags::GetRandomCountryName() {
    return CodeOf(Random::Range(0, kCount));
}

void CountriesFlags::GetLocation(MonoBehaviour* host, LocationDone Done, double timeoutSeconds) {
    // The path is simply appended, so the setting should hold the address without a closing slash.
    const std::string url = Settings::GetString(LocationServiceSetting) + "/json";
    WebRequest::Get(url, timeoutSeconds, [host = Ref<MonoBehaviour>(host), Done](const WebResponse& reply) {
        // With the host gone or inactive Done is not called at all, so a caller must not count on
        // an answer to end a waiting state.
        if (!host || !host->isActiveAndEnabled()) return;
        // A non-empty whyNot is what marks the request as failed. It starts as the transport's own
        // message; without a network error a status of 400 or more replaces it, so 404 reads "HTTP
        // 404", and that takes precedence over the message for a cut-off body.
        std::string whyNot = reply.error;
        if (!reply.networkError && reply.responseCode >= 400)
            whyNot = "HTTP " + std::to_string(reply.responseCode);
        else if (reply.cutOff)
            whyNot = "the answer is longer than " + std::to_string(WebRequest::kMaxBodyBytes) + " bytes";
        if (!whyNot.empty()) {
            Debug::LogWarning("Error While Sending: " + whyNot);
            Done(std::nullopt, true);
            return;
        }
        // Parse gets whyNot empty and gives the reason in it when the body is no usable location.
        std::optional<LocationData> location = LocationData::Parse(reply.body, whyNot);
        if (!location) Debug::LogWarning("Location lookup failed: " + whyNot);
        // The flag is set for a reply that arrived but could not be used too, so isNetworkError
        // means that there is no location, not that the connection failed.
        Done(location, !location);
    });
}

}  // namespace stel
