/*
 * Describes one environment and visits its fields by name; it carries no stream class name.
 */
#pragma once

#include <cstdint>
#include <type_traits>

namespace stel {

// A catalogue environment.
struct PlayerEnvironmentDefaultData {
    int32_t ID = 0;
    int32_t UnlockPrice = 0;
    bool isLocked = false;
};

template <class Record, class Visitor>
requires std::is_same_v<std::remove_const_t<Record>, PlayerEnvironmentDefaultData>
void ForEachMember(Record& r, Visitor&& v) {
    // RecordJson takes these names as keys, in this order.
    v("ID", r.ID);
    v("UnlockPrice", r.UnlockPrice);
    v("isLocked", r.isLocked);
}

}  // namespace stel
