#pragma once

#include <cstdint>
#include <type_traits>

namespace stel {

// One weapon the player has or can buy; ID is its list position + 1.
struct SCPlayerDataContainer {
    static constexpr const char* kClassName = "SCPlayerDataContainer";

    int32_t ID = 0;
    int32_t UnlockPrice = 0;
    int32_t UpgradePrice = 0;
    int32_t UpgradeLevel = 0;
    float Health = 0;
    int32_t ZoomValue = 0;
    float Accelration = 0;
    float Range = 0;
    int32_t ZoomIndex = 0;
    float Accuracy = 0;
    bool isLocked = false;
    bool isFullyUpgraded = false;

    bool operator==(const SCPlayerDataContainer&) const = default;
};

// The members in the order the save file declares them.
template <class Record, class Visitor>
requires std::is_same_v<std::remove_const_t<Record>, SCPlayerDataContainer>
void ForEachMember(Record& r, Visitor&& v) {
    v("ID", r.ID);
    v("UnlockPrice", r.UnlockPrice);
    v("UpgradePrice", r.UpgradePrice);
    v("UpgradeLevel", r.UpgradeLevel);
    v("Health", r.Health);
    v("ZoomValue", r.ZoomValue);
    v("Accelration", r.Accelration);
    v("Range", r.Range);
    v("ZoomIndex", r.ZoomIndex);
    v("Accuracy", r.Accuracy);
    v("isLocked", r.isLocked);
    v("isFullyUpgraded", r.isFullyUpgraded);
}

}  // namespace stel
