#pragma once
// The shared part of the room directory, beside this process's own: room names and user ids claimed
// across processes and rooms that other processes host. Its calls block for one round trip at most, and
// only on control paths.
#include <optional>
#include <string>
#include <vector>

#include "server/RoomSummary.h"
#include "services/net/NetMessages.h"

namespace stel {

class IDirectoryBackend {
public:
    enum class Claim { Claimed, Taken, Unavailable };
    virtual ~IDirectoryBackend() = default;
    // Claims the name for a room this process serves on port.
    virtual Claim ClaimName(const std::string& name, uint16_t port) = 0;
    // A name unique across processes even while the shared directory is away.
    virtual std::string UniqueName(uint64_t serial) const = 0;
    // The same for the user id of a client that says none.
    virtual std::string UniqueUserId(uint64_t session) const = 0;
    virtual void ReleaseName(const std::string& name) = 0;
    // Claims the user id for a client of this process.
    virtual Claim ClaimUser(const std::string& userId) = 0;
    virtual void ReleaseUser(const std::string& userId) = 0;
    // Claims the chat user id for a chat connection of this process.
    virtual Claim ClaimChatUser(const std::string& userId) = 0;
    virtual void ReleaseChatUser(const std::string& userId) = 0;
    // Hands a private message to the process whose connection holds the target's chat user id; false
    // when no other process holds it or the shared directory is away.
    virtual bool RelayPrivate(const std::string& target, const ChatPrivateMessageMsg& delivery) = 0;
    // This process's rooms changed: the backend registers them again soon.
    virtual void RoomsChanged() = 0;
    virtual std::optional<RoomSummary> Lookup(const std::string& name) = 0;
    virtual std::optional<RoomSummary> LookupRandom(const PropertyTable& expected, uint8_t maxPlayers) = 0;
};

}  // namespace stel
