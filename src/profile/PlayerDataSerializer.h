#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "profile/PlayerDataSerializeable.h"

namespace stel {

struct PlayerDataReadResult {
    std::optional<PlayerDataSerializeable> record;
    std::string error;  // why the bytes are no profile, when record is empty
};

// Turns the profile record into the bytes of the save file and back: one binary serialization
// stream whose root is the record, its lists the runtime's own generic lists.
class PlayerDataSerializer {
public:
    // The library our record classes are declared in.
    static constexpr const char* kLibraryName =
        "Stelmark, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static std::vector<uint8_t> Serialize(const PlayerDataSerializeable& record);
    static PlayerDataReadResult Deserialize(std::span<const uint8_t> bytes);
};

}  // namespace stel
