#pragma once
// The replay file: "STLR", the format's version, the payload's length, the payload, and a SHA-256 of
// all that went before it. docs/replay-format.md describes every byte. A file is outside input: reading
// one checks its length, version, checksum and every bound before anything of it is used, and refuses a
// replay another version of the game recorded.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace stel {

// A replay read, or why not (a text for the player).
struct ReplayRead {
    std::optional<Replay> replay;
    std::string error;
};

class ReplayCodec {
public:
    static constexpr uint16_t kFormatVersion = 1;
    static constexpr size_t kMaxBytes = 64 * 1024;
    // The most entries any one list of a replay may hold.
    static constexpr size_t kMaxListEntries = 8192;

    static std::vector<uint8_t> Encode(const Replay& replay);
    // The replay, when the bytes are a whole, unchanged replay of this game's version.
    static ReplayRead Decode(std::span<const uint8_t> bytes);
    static ReplayRead ReadFile(const std::string& path);
};

}  // namespace stel
