/*
 * Turns the body of a location reply into a record, or into a reason why it cannot be used,
 * without throwing on malformed JSON.
 */
#include "profile/LocationData.h"

#include <nlohmann/json.hpp>

#include "profile/CountriesFlags.h"

namespace stel {

namespace {
std::string Field(const nlohmann::json& reply, const char* name) {
    auto it = reply.find(name);
    // A value of another type counts as missing: a latitude sent as the number 12.5 reads as "",
    // as would null.
    return it != reply.end() && it->is_string() ? it->get<std::string>() : "";
}
}  // namespace

std::optional<LocationData> LocationData::Parse(const std::string& body, std::string& whyNot) {
    // The false argument turns parse exceptions off; broken JSON then yields a discarded value,
    // which the object test below rejects.
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) {
        whyNot = "the reply is not a location";
        return std::nullopt;
    }
    LocationData d{Field(reply, "status"),   Field(reply, "country"),    Field(reply, "countryCode"),
                   Field(reply, "region"),   Field(reply, "regionName"), Field(reply, "city"),
                   Field(reply, "zip"),      Field(reply, "lat"),        Field(reply, "lon"),
                   Field(reply, "timezone"), Field(reply, "isp"),        Field(reply, "org"),
                   Field(reply, "query")};
    // Tested before the country code, so that the service's own message is reported rather than
    // the absence of a country.
    if (d.status == "fail") {
        whyNot = "the service found no location (" + Field(reply, "message") + ")";
        return std::nullopt;
    }
    // This also catches a missing code, since "" is not in the table.
    if (!CountriesFlags::countryCodes_NamesMapping().count(d.countryCode)) {
        whyNot = "the reply names no known country ('" + d.countryCode + "')";
        return std::nullopt;
    }
    return d;
}

}  // namespace stel
