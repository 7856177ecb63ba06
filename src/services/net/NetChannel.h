#pragma once
#include <cstdint>

namespace stel {

// Channel 0 carries everything reliable and ordered; channel 1 the state streams, unreliable but
// sequenced, so a late stream packet is dropped instead of replayed.
enum class NetChannel : uint8_t { Reliable = 0, Stream = 1 };
inline constexpr uint8_t kNetChannelCount = 2;

}  // namespace stel
