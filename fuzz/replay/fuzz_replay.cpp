// Feeds arbitrary bytes to the replay reader twice: as a whole file, and as the payload of a file framed
// and checksummed as the game writes one, so that the fields behind the checksum are reached too.
// Whatever it accepts must pass the replay's rules without harm and write back to bytes that read again
// to the same replay.
#include <openssl/sha.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "replay/ReplayCodec.h"
#include "replay/ReplayRules.h"

namespace {

// The payload behind the header and before the checksum a replay file puts around it.
std::vector<uint8_t> Framed(std::span<const uint8_t> payload) {
    std::vector<uint8_t> file = {'S', 'T', 'L', 'R'};
    const uint16_t version = stel::ReplayCodec::kFormatVersion;
    file.push_back(static_cast<uint8_t>(version));
    file.push_back(static_cast<uint8_t>(version >> 8));
    const auto length = static_cast<uint32_t>(payload.size());
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<uint8_t>(length >> (8 * i)));
    file.insert(file.end(), payload.begin(), payload.end());
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(file.data(), file.size(), digest);
    file.insert(file.end(), digest, digest + sizeof digest);
    return file;
}

void Read(std::span<const uint8_t> bytes) {
    const stel::ReplayRead read = stel::ReplayCodec::Decode(bytes);
    if (!read.replay) {
        if (read.error.empty()) __builtin_trap();  // a refusal always says why
        return;
    }
    (void)stel::ReplayRules::Check(*read.replay);
    const std::vector<uint8_t> written = stel::ReplayCodec::Encode(*read.replay);
    const stel::ReplayRead again = stel::ReplayCodec::Decode(written);
    if (!again.replay || stel::ReplayCodec::Encode(*again.replay) != written) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    Read(bytes);
    if (size <= stel::ReplayCodec::kMaxBytes) Read(Framed(bytes));
    return 0;
}
