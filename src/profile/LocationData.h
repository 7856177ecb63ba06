#pragma once
// The location service's reply; every field is text, and only countryCode is used.
#include <optional>
#include <string>

namespace stel {

struct LocationData {
    std::string status, country, countryCode, region, regionName, city, zip, lat, lon, timezone, isp, org,
        query;

    // The reply body read by field name (missing fields stay empty), or why it is no location: not a JSON
    // object, a "fail" status, or a country code outside the country table.
    static std::optional<LocationData> Parse(const std::string& body, std::string& whyNot);
};

}  // namespace stel
