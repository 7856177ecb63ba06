// Feeds arbitrary bytes to the save-file reader. Whatever it accepts must write back to bytes that
// read again to the same record.
#include <cstddef>
#include <cstdint>
#include <span>

#include "profile/PlayerDataSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const stel::PlayerDataReadResult read = stel::PlayerDataSerializer::Deserialize(std::span(data, size));
    if (!read.record) return 0;
    const auto bytes = stel::PlayerDataSerializer::Serialize(*read.record);
    const stel::PlayerDataReadResult again = stel::PlayerDataSerializer::Deserialize(bytes);
    if (!again.record || stel::PlayerDataSerializer::Serialize(*again.record) != bytes) __builtin_trap();
    return 0;
}
