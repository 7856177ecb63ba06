/*
 * Describes one promotion and visits its fields by name; it carries no stream class name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

namespace stel {

// A catalogue cross-promotion entry.
struct PromoDataScript {
    int32_t Id = 0;
    std::string gameLink;
    bool isPromoClicked = false;
};

template <class Record, class Visitor>
requires std::is_same_v<std::remove_const_t<Record>, PromoDataScript>
void ForEachMember(Record& r, Visitor&& v) {
    // RecordJson takes these names as keys, in this order.
    v("Id", r.Id);
    v("gameLink", r.gameLink);
    v("isPromoClicked", r.isPromoClicked);
}

}  // namespace stel
