#include "server/ServerRoom.h"

#include <algorithm>

#include "services/net/NetLimits.h"

namespace stel {

// A maximum of 0 means the server's limit, and a larger one is cut down to it.
ServerRoom::ServerRoom(std::string name, const RoomOptions& options, std::vector<std::string> expectedUsers)
    : name_(std::move(name)),
      maxPlayers_(options.maxPlayers == 0 ? NetLimits::kMaxPlayersPerRoom
                                          : std::min(options.maxPlayers, NetLimits::kMaxPlayersPerRoom)),
      open_(options.open),
      visible_(options.visible),
      properties_(options.customProperties),
      lobbyKeys_(options.lobbyProperties),
      expectedUsers_(std::move(expectedUsers)) {}

bool ServerRoom::HasSeatFor(const std::string& seatId) const {
    size_t taken = members_.size();
    for (const std::string& expected : expectedUsers_) {
        if (!seatId.empty() && expected == seatId) continue;
        bool present = std::any_of(members_.begin(), members_.end(),
                                   [&](const auto& m) { return m.second->seatId == expected; });
        if (!present) ++taken;
    }
    return taken < maxPlayers_;
}

bool ServerRoom::MatchesRandom(const PropertyTable& expected, uint8_t maxPlayers,
                               const std::string& seatId) const {
    if (!open_ || !visible_ || !HasSeatFor(seatId)) return false;
    if (maxPlayers != 0 && maxPlayers != maxPlayers_) return false;
    return std::all_of(expected.begin(), expected.end(), [this](const auto& entry) {
        auto it = properties_.find(entry.first);
        return it != properties_.end() && it->second == entry.second;
    });
}

int32_t ServerRoom::Add(ServerSession& session) {
    // Numbers only rise and are not reused, so the map's first entry is the longest-present
    // member. 0 stands for no master.
    int32_t actor = nextActor_++;
    members_[actor] = &session;
    if (masterActor_ == 0) masterActor_ = actor;
    return actor;
}

// With members 1, 3 and 4 and master 1, removing 1 makes 3 master and returns true; removing 4
// returns false. Removing the last member also returns false, as nobody takes over.
bool ServerRoom::Remove(int32_t actor) {
    members_.erase(actor);
    if (actor != masterActor_) return false;
    // The longest-present member takes over, as every client can predict.
    masterActor_ = members_.empty() ? 0 : members_.begin()->first;
    return masterActor_ != 0;
}

bool ServerRoom::MergeProperties(const PropertyTable& changes) {
    // Merged into a copy, so a refused change leaves the room's table as it was.
    PropertyTable merged = properties_;
    for (const auto& [key, value] : changes)
        merged[key] = value;
    if (merged.size() > NetLimits::kMaxRoomProperties) return false;
    properties_ = std::move(merged);
    return true;
}

bool ServerRoom::TouchesLobbyKeys(const PropertyTable& changes) const {
    return std::any_of(lobbyKeys_.begin(), lobbyKeys_.end(),
                       [&](const std::string& k) { return changes.count(k); });
}

// The pointer holds until that object is removed.
const ObjectInfo* ServerRoom::FindObject(int32_t viewId) const {
    auto it = objects_.find(viewId);
    return it == objects_.end() ? nullptr : &it->second;
}

size_t ServerRoom::ObjectsOwnedBy(int32_t actor) const {
    return std::count_if(objects_.begin(), objects_.end(),
                         [actor](const auto& o) { return o.second.ownerActor == actor; });
}

PlayerInfo ServerRoom::InfoOf(const ServerSession& session) {
    return PlayerInfo{session.actor, session.userId, session.nickname, session.properties};
}

JoinedRoomMsg ServerRoom::Snapshot(int32_t localActor) const {
    JoinedRoomMsg m;
    m.roomName = name_;
    m.maxPlayers = maxPlayers_;
    m.open = open_;
    m.visible = visible_;
    m.properties = properties_;
    m.lobbyProperties = lobbyKeys_;
    m.localActor = localActor;
    m.masterActor = masterActor_;
    m.sceneName = scene_;
    for (const auto& [actor, member] : members_)
        m.players.push_back(InfoOf(*member));
    for (const auto& [viewId, object] : objects_)
        m.objects.push_back(object);
    return m;
}

RoomInfo ServerRoom::Listing(bool removed) const {
    RoomInfo info{name_, static_cast<uint8_t>(members_.size()), maxPlayers_, open_, visible_, removed, {}};
    // A lobby key with no value set is left out of the listing.
    for (const std::string& key : lobbyKeys_)
        if (auto it = properties_.find(key); it != properties_.end()) info.properties[key] = it->second;
    return info;
}

}  // namespace stel
