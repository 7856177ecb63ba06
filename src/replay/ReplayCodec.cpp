/*
 * Turns a replay into the bytes of its file and back. ReplayFields lists the payload's fields once
 * for both writer and reader, so the two directions keep the same order. Encode wraps the payload
 * in a header and a checksum; Decode checks that wrapping first, then the payload, and answers a
 * failure with a text. A change to the fields or their order changes the format, and so calls for
 * a new kFormatVersion.
 */
#include "replay/ReplayCodec.h"

#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/platform/Application.h"
#include "services/net/WireReader.h"
#include "services/net/WireWriter.h"

namespace stel {
namespace {

constexpr std::array<uint8_t, 4> kMagic = {'S', 'T', 'L', 'R'};
// Comes to 10 bytes; Decode reads the version at offset 4 and the length at offset 6.
constexpr size_t kHeaderBytes = kMagic.size() + 2 + 4;  // magic, version, payload length
constexpr size_t kChecksumBytes = SHA256_DIGEST_LENGTH;

// The loadout's fields, one vocabulary for both directions.
template <class W>
void LoadoutFields(W& w, MatchLoadout& l) {
    // The reader fills these same fields, which is why the loadout is taken by a reference that
    // can be changed.
    w.I32(l.weaponId);
    SCPlayerDataContainer& weapon = l.weapon;
    w.I32(weapon.ID);
    w.I32(weapon.UnlockPrice);
    w.I32(weapon.UpgradePrice);
    w.I32(weapon.UpgradeLevel);
    w.F32(weapon.Health);
    w.I32(weapon.ZoomValue);
    w.F32(weapon.Accelration);
    w.F32(weapon.Range);
    w.I32(weapon.ZoomIndex);
    w.F32(weapon.Accuracy);
    w.Bool(weapon.isLocked);
    w.Bool(weapon.isFullyUpgraded);
    w.Name(l.playerName);
    w.Name(l.countryCode);
    w.I32(l.avatarId);
    w.I32(l.lastWinCount);
}

// The kind and seed travel as plain integers beside the replay, so that Decode can check the
// kind's number before it becomes a MatchKind.
template <class W>
void ReplayFields(W& w, Replay& r, uint8_t& kind, int32_t& seed) {
    w.Name(r.gameVersion);
    w.F64(r.recordedAt);
    w.U8(kind);
    w.I32(r.gameMode);
    w.I32(r.level);
    w.Name(r.scene);
    w.Bool(r.online);
    w.I32(seed);
    LoadoutFields(w, r.loadout);
    w.Name(r.rivalName);
    w.Name(r.rivalCountry);
    w.List(r.controls);
    w.List(r.pauses);
    w.List(r.shots);
    w.List(r.rivalShots);
    r.outcome.Fields(w);
    w.I32(r.playerId);
    w.List(r.turns);
    w.List(r.rivalFire);
}

// The low byte goes first whatever the machine's own order: 0x0102 is written as 02 01.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
uint32_t GetU32(const uint8_t* p) {
    // The top byte is made unsigned before the shift, as a value of 128 or more moved up 24 bits
    // does not fit a signed int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

std::array<uint8_t, kChecksumBytes> Checksum(std::span<const uint8_t> bytes) {
    std::array<uint8_t, kChecksumBytes> digest{};
    SHA256(bytes.data(), bytes.size(), digest.data());
    return digest;
}

ReplayRead Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

std::vector<uint8_t> ReplayCodec::Encode(const Replay& replay) {
    // A copy, because ReplayFields needs a replay it could write to.
    Replay r = replay;
    uint8_t kind = static_cast<uint8_t>(r.kind);
    // The bits are kept, not the value: a seed of 4294967295 is written as -1, and Decode's cast
    // turns it back.
    int32_t seed = static_cast<int32_t>(r.seed);
    WireWriter writer;
    ReplayFields(writer, r, kind, seed);
    const std::vector<uint8_t> payload = writer.Take();
    std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
    PutU16(out, kFormatVersion);
    PutU32(out, static_cast<uint32_t>(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    // Covers the header as well as the payload, so a changed version or length also fails the
    // check.
    const auto digest = Checksum(out);
    out.insert(out.end(), digest.begin(), digest.end());
    return out;
}

ReplayRead ReplayCodec::Decode(std::span<const uint8_t> bytes) {
    // The size is tested first, so the magic, version and length can be read without running past
    // the end.
    if (bytes.size() < kHeaderBytes || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        return Refused("This is not a Stelmark replay.");
    const uint16_t version = static_cast<uint16_t>(bytes[4] | (bytes[5] << 8));
    // Asked before the size and checksum, so that a replay in another format is named as such and
    // not called damaged.
    if (version != kFormatVersion)
        return Refused("This replay is in format " + std::to_string(version) + "; this game reads format " +
                       std::to_string(kFormatVersion) + ".");
    if (bytes.size() > kMaxBytes) return Refused("This replay is too large to be a Stelmark replay.");
    const size_t payloadBytes = GetU32(bytes.data() + 6);
    // The fixed parts are subtracted from the real size instead of added to the claimed length,
    // which therefore cannot overflow the sum; the first test keeps the subtraction from going
    // below zero. A file of 100 bytes has room for a payload of 58, after 10 of header and 32 of
    // checksum.
    if (bytes.size() < kHeaderBytes + kChecksumBytes ||
        payloadBytes > bytes.size() - kHeaderBytes - kChecksumBytes)
        return Refused("This replay is cut short.");
    if (bytes.size() != kHeaderBytes + payloadBytes + kChecksumBytes)
        return Refused("This replay has bytes after its end.");
    const std::span<const uint8_t> signedPart = bytes.first(kHeaderBytes + payloadBytes);
    const auto digest = Checksum(signedPart);
    if (!std::equal(digest.begin(), digest.end(), bytes.begin() + kHeaderBytes + payloadBytes))
        return Refused("This replay is damaged: its checksum does not match.");

    Replay r;
    uint8_t kind = 0;
    int32_t seed = 0;
    // The reader is given the payload alone, so it cannot take checksum bytes for fields, and the
    // limit on entries for its lists.
    WireReader reader(signedPart.subspan(kHeaderBytes), kMaxListEntries);
    ReplayFields(reader, r, kind, seed);
    if (!reader.Ok()) return Refused("This replay is malformed: " + reader.Error() + ".");
    if (!reader.AtEnd()) return Refused("This replay is malformed: bytes left over.");
    // Takes Rush as the kind with the highest number; a kind numbered after it would be refused
    // until this bound moves.
    if (kind > static_cast<uint8_t>(MatchKind::Rush))
        return Refused("This replay is of no kind of match the game has.");
    r.kind = static_cast<MatchKind>(kind);
    r.seed = static_cast<uint32_t>(seed);
    // The game's version lies inside the payload, so it can be compared only once the payload has
    // been read whole.
    if (r.gameVersion != Application::version())
        return Refused("This replay was recorded by Stelmark " + r.gameVersion + "; this is Stelmark " +
                       Application::version() + ", which cannot play it.");
    return {std::move(r), {}};
}

ReplayRead ReplayCodec::ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Refused("The replay " + path + " cannot be read.");
    std::vector<uint8_t> bytes(kMaxBytes + 1);  // one more than a replay can hold: too large shows
    // A file shorter than the buffer ends the read early, which is the usual case and no error;
    // gcount tells how many bytes came. A longer one fills all 65537, one over the limit Decode
    // allows.
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(file.gcount()));
    return Decode(bytes);
}

}  // namespace stel
