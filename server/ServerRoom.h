#pragma once
// One room on the server: its flags, properties, members by actor number, reserved seats, master
// client, network objects and scene. Knows nothing of the network.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "server/RoomSummary.h"
#include "server/ServerSession.h"
#include "services/net/NetMessages.h"

namespace stel {

class ServerRoom {
public:
    ServerRoom(std::string name, const RoomOptions& options, std::vector<std::string> expectedUsers);

    const std::string& Name() const { return name_; }
    bool IsOpen() const { return open_; }
    bool IsVisible() const { return visible_; }
    bool IsEmpty() const { return members_.empty(); }
    int32_t MasterActor() const { return masterActor_; }
    const std::map<int32_t, ServerSession*>& Members() const { return members_; }

    // Seats left for a member of this seat id (ServerSession::seatId): reserved seats of others who
    // have not come in count as taken.
    bool HasSeatFor(const std::string& seatId) const;
    // Random matchmaking: open, visible, a seat free, the same maximum when one is asked, and every
    // expected property equal.
    bool MatchesRandom(const PropertyTable& expected, uint8_t maxPlayers, const std::string& seatId) const;

    // Adds the session and gives it the next actor number; the first member becomes master client.
    int32_t Add(ServerSession& session);
    // Removes the member; true when the master client changed to another member.
    bool Remove(int32_t actor);

    // False when the merged table would pass the bound.
    bool MergeProperties(const PropertyTable& changes);
    // True when a change touches a key shown in the lobby.
    bool TouchesLobbyKeys(const PropertyTable& changes) const;
    void SetFlags(bool open, bool visible) { open_ = open, visible_ = visible; }
    void SetScene(const std::string& scene) { scene_ = scene; }

    const ObjectInfo* FindObject(int32_t viewId) const;
    size_t ObjectsOwnedBy(int32_t actor) const;
    void AddObject(const ObjectInfo& object) { objects_[object.viewId] = object; }
    void RemoveObject(int32_t viewId) { objects_.erase(viewId); }

    // Whether lobby members may have this room in their lists.
    bool listedInLobby = false;
    // The source address of the connection that made it, which holds it against its rooms' limit.
    uint32_t madeFrom = 0;

    JoinedRoomMsg Snapshot(int32_t localActor) const;
    RoomInfo Listing(bool removed) const;
    // What the room directory keeps of it.
    RoomSummary Summary() const { return RoomSummary{Listing(false), properties_, "", 0, 0}; }
    static PlayerInfo InfoOf(const ServerSession& session);

private:
    std::string name_;
    uint8_t maxPlayers_;
    bool open_;
    bool visible_;
    PropertyTable properties_;
    std::vector<std::string> lobbyKeys_;
    std::vector<std::string> expectedUsers_;
    std::map<int32_t, ServerSession*> members_;
    int32_t nextActor_ = 1;
    int32_t masterActor_ = 0;
    std::string scene_;
    std::map<int32_t, ObjectInfo> objects_;
};

}  // namespace stel
