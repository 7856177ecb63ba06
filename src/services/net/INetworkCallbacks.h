#pragma once
// The connection, lobby and room callbacks a game component can receive. All run on the main thread,
// in the one order the room saw the changes.
#include <string>
#include <vector>

#include "services/net/DisconnectCause.h"
#include "services/net/NetMessages.h"
#include "services/net/NetPlayer.h"
#include "services/net/NetValue.h"

namespace stel {

class INetworkCallbacks {
public:
    virtual ~INetworkCallbacks() = default;
    virtual void OnConnectedToMaster() {}
    virtual void OnDisconnected(DisconnectCause /*cause*/) {}
    virtual void OnJoinedLobby() {}
    virtual void OnLeftLobby() {}
    virtual void OnRoomListUpdate(const std::vector<RoomInfo>& /*roomList*/) {}
    virtual void OnCreatedRoom() {}
    virtual void OnCreateRoomFailed(int /*returnCode*/, const std::string& /*message*/) {}
    virtual void OnJoinRoomFailed(int /*returnCode*/, const std::string& /*message*/) {}
    virtual void OnJoinRandomFailed(int /*returnCode*/, const std::string& /*message*/) {}
    virtual void OnJoinedRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnPlayerEnteredRoom(const NetPlayer& /*newPlayer*/) {}
    virtual void OnPlayerLeftRoom(const NetPlayer& /*otherPlayer*/) {}
    virtual void OnMasterClientSwitched(const NetPlayer& /*newMasterClient*/) {}
    virtual void OnPlayerPropertiesUpdate(const NetPlayer& /*targetPlayer*/,
                                          const PropertyTable& /*changedProps*/) {}
    virtual void OnRoomPropertiesUpdate(const PropertyTable& /*propertiesThatChanged*/) {}
};

}  // namespace stel
