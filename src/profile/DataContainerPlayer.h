/*
 * Holds the starting values of one catalogue weapon and lists its members by name, so that generic
 * code can walk them without knowing the type.
 */
#pragma once

#include <cstdint>
#include <type_traits>

namespace stel {

// A catalogue weapon: what a new weapon record starts from.
struct DataContainerPlayer {
    // Has to be the entry's position in the catalogue plus one; CheckIds refuses a catalogue that
    // breaks this.
    int32_t ID = 0;
    int32_t UnlockPrice = 0;
    int32_t UpgradePrice = 0;
    int32_t UpgradeLevel = 0;
    // WeaponFrom copies this into the profile weapon's Health.
    float Speed = 0;
    float Acceleration = 0;
    int32_t ZoomIndex = 0;
    float Accuracy = 0;
    bool isLocked = false;
    // Not carried over into the profile's weapon record by WeaponFrom.
    bool isFullyUpgraded = false;
    int32_t ZoomValue = 0;
    float Range = 0;
};

// The constraint accepts the record both const and mutable, so one list serves reading and
// writing, and keeps this overload apart from those of other record types.
template <class Record, class Visitor>
requires std::is_same_v<std::remove_const_t<Record>, DataContainerPlayer>
void ForEachMember(Record& r, Visitor&& v) {
    v("ID", r.ID);
    v("UnlockPrice", r.UnlockPrice);
    v("UpgradePrice", r.UpgradePrice);
    v("UpgradeLevel", r.UpgradeLevel);
    v("Speed", r.Speed);
    v("Acceleration", r.Acceleration);
    v("ZoomIndex", r.ZoomIndex);
    v("Accuracy", r.Accuracy);
    v("isLocked", r.isLocked);
    v("isFullyUpgraded", r.isFullyUpgraded);
    v("ZoomValue", r.ZoomValue);
    v("Range", r.Range);
}

}  // namespace stel
