#pragma once
// Every bound the server enforces on what a client sends. The client checks the same bounds before
// sending so that a well-behaved game never hits them.
#include <cstddef>
#include <cstdint>

namespace stel::NetLimits {

inline constexpr uint16_t kProtocolVersion = 5;

inline constexpr size_t kMaxNameLength = 64;    // room names, nicknames, keys, methods, templates, user ids
inline constexpr size_t kMaxTextLength = 512;   // chat messages and error texts
inline constexpr size_t kMaxValueLength = 128;  // string property values and string arguments
inline constexpr size_t kMaxTableEntries = 32;  // entries in one property update
inline constexpr size_t kMaxPlayerProperties = 32;
inline constexpr size_t kMaxRoomProperties = 32;
inline constexpr size_t kMaxArgs = 16;      // remote-call arguments and stream values
inline constexpr size_t kMaxNameList = 16;  // lobby keys, expected users
inline constexpr uint8_t kMaxPlayersPerRoom = 16;
inline constexpr size_t kMaxObjectsPerPlayer = 64;
inline constexpr size_t kMaxListedRooms = 500;
inline constexpr size_t kMaxListEntries = 4096;  // any list inside a server message

inline constexpr size_t kMaxClientMessageBytes = 4096;
// A replay carried with a score report, and sent back for a leaderboard row: within one client message.
inline constexpr size_t kMaxReplayBytes = 3800;
inline constexpr size_t kMaxServerMessageBytes = 512 * 1024;

inline constexpr int32_t kViewIdsPerActor = 1000;

inline constexpr uint8_t kMaxLeaderboardRows = 100;  // rows of one fetched leaderboard

}  // namespace stel::NetLimits
