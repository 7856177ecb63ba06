#pragma once
// The rooms, user ids and chat ids of every network thread of this process, and through an optional
// backend those of other processes. Only control messages come here (hello, create, join, lobby, flag
// and property changes of rooms open to matchmaking): the relay inside a room never does, so one lock
// serves. Each room is hosted by one thread; a client that reached another thread, or another process,
// is redirected to it.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/net/NetMessages.h"

#include "server/ChatDirectory.h"
#include "server/IDirectoryBackend.h"
#include "server/RoomSummary.h"

namespace stel {

class RoomDirectory {
public:
    using ListingListener = std::function<void(const RoomInfo&)>;

    explicit RoomDirectory(size_t maxRooms) : maxRooms_(maxRooms) {}

    // A network thread joins with the port its redirected clients reach it on; the listener hears
    // of room list changes made by other threads or processes. Returns the thread's index.
    int AddThread(uint16_t redirectPort, ListingListener listener);
    void SetBackend(IDirectoryBackend* backend) { backend_ = backend; }

    // A user id is held by one client of every process at a time. While the shared directory is
    // away ids are checked within this process only; they are registered when it is back.
    bool ClaimUser(const std::string& userId);
    void ReleaseUser(const std::string& userId);
    // The user id of a client that says none: "user-N" alone, unique across processes with a backend.
    std::string UniqueUserId(SessionId session) const;
    // The user ids of this process, for the backend to renew.
    std::vector<std::string> LocalUsers() const;
    // A chat user id is held by one connection of every process at a time, as a user id is.
    bool ClaimChatUser(const std::string& userId, SessionId session);
    void ReleaseChatUser(const std::string& userId, SessionId session);
    // The connection of this process that holds the chat user id.
    std::optional<SessionId> FindChatUser(const std::string& userId) const;
    // The chat user ids of this process, for the backend to renew.
    std::vector<std::string> LocalChatUsers() const;
    // A private message to a chat user of another process, through the backend; false when there is
    // none or no backend answers.
    bool RelayPrivate(const std::string& target, const ChatPrivateMessageMsg& delivery);

    enum class Claim { Claimed, Taken, Full, Unavailable };
    // Reserves the name for a room of this thread. An empty name gets a fresh unique one.
    Claim ClaimRoom(std::string& name, int thread);
    // The room's state after a change; other threads' lobbies hear of the update when there is one.
    void Publish(int thread, const RoomSummary& room, const RoomInfo* lobbyUpdate);
    void Release(int thread, const std::string& name, const RoomInfo* lobbyUpdate);

    // Where a room of another thread or process is, if it exists.
    std::optional<RoomLocation> Find(const std::string& name) const;
    // The oldest room of another thread (unless otherProcessesOnly), else of another process, that
    // random matchmaking may use.
    std::optional<RoomLocation> FindRandom(const PropertyTable& expected, uint8_t maxPlayers,
                                           int exceptThread, bool otherProcessesOnly) const;
    // The oldest room random matchmaking may use that was made before the room named own (by creation
    // time, then name, so two rooms looking at each other agree which is older): of any thread of this
    // process or of another process.
    std::optional<RoomLocation> FindOlderRandom(const PropertyTable& expected, uint8_t maxPlayers,
                                                const std::string& own) const;
    // Every visible room, oldest first, up to max.
    std::vector<RoomInfo> Listing(size_t max) const;
    // The rooms of this process, for the backend to register.
    std::vector<RoomSummary> LocalRooms() const;
    // Those of them made or changed since the last call.
    std::vector<RoomSummary> TakeChangedRooms();
    // The rooms other processes host, as the backend last saw them; changes reach every lobby.
    void ReplaceRemote(std::vector<RoomSummary> rooms);
    size_t LocalRoomCount() const;

private:
    struct Entry {
        RoomSummary summary;
        int thread = -1;  // -1: another process
        uint64_t order = 0;
    };
    RoomLocation LocationOf(const std::string& name, const Entry& entry) const;
    RoomSummary LocalSummary(const std::string& name, const Entry& entry) const;
    void NotifyThreads(int exceptThread, const RoomInfo& info) const;

    size_t maxRooms_;
    IDirectoryBackend* backend_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<uint16_t> redirectPorts_;
    std::vector<ListingListener> listeners_;
    std::set<std::string> users_;
    ChatDirectory chat_;
    std::map<std::string, Entry> local_;
    std::map<std::string, Entry> remote_;  // as last seen, for the lobby list only
    std::set<std::string> changed_;
    uint64_t nextOrder_ = 1;
    uint64_t nextRoomSerial_ = 1;
};

}  // namespace stel
