/*
 * Holds one promotion entry and lists its fields for the code that saves and loads them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace stel {

// One cross-promotion entry.
struct PromoDataSerializeableScript {
    // Compared with the class name in the stream when an entry is read, so it must match exactly.
    static constexpr const char* kClassName = "PromoDataSerializeableScript";

    int32_t Id = 0;
    std::string gameLink;
    bool isPromoClicked = false;

    bool operator==(const PromoDataSerializeableScript&) const = default;
};

template <class Record, class Visitor>
requires std::is_same_v<std::remove_const_t<Record>, PromoDataSerializeableScript>
void ForEachMember(Record& r, Visitor&& v) {
    v("Id", r.Id);
    v("gameLink", r.gameLink);
    v("isPromoClicked", r.isPromoClicked);
}

}  // namespace stel
