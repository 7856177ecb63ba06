/*
 * Answers client requests locally with the messages that would otherwise come from the server.
 * Handle picks a branch by message type at compile time and returns the replies in a list, which
 * stays empty when there is nothing to report. The only state kept is whether the player is in a
 * room; properties and flags are echoed back and not stored here, so the caller has to apply the
 * replies.
 */
#include "services/net/OfflineRoomHost.h"

namespace stel {

// Entering always succeeds, whether the request was to create or to join, and no earlier room is
// checked for. The single player is both the local and the master actor, number 1.
JoinedRoomMsg OfflineRoomHost::EnterRoom(const std::string& name, const RoomOptions& options,
                                         const NetPlayer& local) {
    inRoom_ = true;
    JoinedRoomMsg joined;
    // Joining a random room passes an empty name and so lands in the default room.
    joined.roomName = name.empty() ? kDefaultRoomName : name;
    joined.maxPlayers = options.maxPlayers;
    joined.open = options.open;
    joined.visible = options.visible;
    joined.properties = options.customProperties;
    joined.lobbyProperties = options.lobbyProperties;
    joined.localActor = kLocalActor;
    joined.masterActor = kLocalActor;
    joined.players.push_back({kLocalActor, local.userId, local.nickName, local.customProperties});
    return joined;
}

std::vector<ServerMessage> OfflineRoomHost::Handle(const ClientMessage& message, const NetPlayer& local,
                                                   double serverTime) {
    std::vector<ServerMessage> replies;
    std::visit(
        [&](const auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, CreateRoomMsg>) {
                replies.emplace_back(EnterRoom(m.roomName, m.options, local));
            } else if constexpr (std::is_same_v<T, JoinRoomMsg>) {
                // There is no existing room to take options from, so a join by name starts from
                // default ones.
                replies.emplace_back(EnterRoom(m.roomName, RoomOptions{}, local));
            } else if constexpr (std::is_same_v<T, JoinRandomRoomMsg>) {
                // Only the player limit carries over from a random join; the expected properties
                // play no part, as there are no rooms to match them against.
                RoomOptions options;
                options.maxPlayers = m.maxPlayers;
                replies.emplace_back(EnterRoom({}, options, local));
            } else if constexpr (std::is_same_v<T, LeaveRoomMsg>) {
                inRoom_ = false;
                replies.emplace_back(LeftRoomMsg{});
            } else if constexpr (std::is_same_v<T, SetPlayerPropertiesMsg>) {
                // Refusal is answered with an error notice, both outside a room and for an actor
                // number other than 1. The room property, flag and nickname branches below stay
                // silent outside a room instead.
                if (inRoom_ && m.actorNumber == kLocalActor)
                    replies.emplace_back(PlayerPropertiesChangedMsg{kLocalActor, m.changes});
                else
                    replies.emplace_back(ErrorNoticeMsg{NetErrorCode::NotAuthorized, "not your player"});
            } else if constexpr (std::is_same_v<T, SetRoomPropertiesMsg>) {
                if (inRoom_) replies.emplace_back(RoomPropertiesChangedMsg{m.changes});
            } else if constexpr (std::is_same_v<T, SetRoomFlagsMsg>) {
                if (inRoom_) replies.emplace_back(RoomFlagsChangedMsg{m.open, m.visible});
            } else if constexpr (std::is_same_v<T, SetNicknameMsg>) {
                if (inRoom_) replies.emplace_back(NicknameChangedMsg{kLocalActor, m.nickname});
            } else if constexpr (std::is_same_v<T, RpcMsg>) {
                // Only calls routed through the server come back to their sender, stamped with the
                // caller's time; for other targets no reply is produced.
                if (inRoom_ && m.target == RpcTarget::AllViaServer)
                    replies.emplace_back(RpcReceivedMsg{kLocalActor, serverTime, m.viewId, m.method, m.args});
            }
            // Objects, streams and scene loads have no one else to reach offline.
        },
        message);
    return replies;
}

}  // namespace stel
