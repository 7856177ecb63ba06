/*
 * Holds the fields of one location and hands them by name to the code that saves and loads them.
 */
#pragma once

#include <cstdint>
#include <type_traits>

namespace stel {

// One shooting location; ID is its list position + 1.
struct PlayerEnvironment {
    static constexpr const char* kClassName = "PlayerEnvironment";

    int32_t ID = 0;
    int32_t UnlockPrice = 0;
    bool isLocked = false;

    bool operator==(const PlayerEnvironment&) const = default;
};

template <class Record, class Visitor>
requires std::is_same_v<std::remove_const_t<Record>, PlayerEnvironment>
void ForEachMember(Record& r, Visitor&& v) {
    // These names and their order go into the saved class metadata.
    v("ID", r.ID);
    v("UnlockPrice", r.UnlockPrice);
    v("isLocked", r.isLocked);
}

}  // namespace stel
