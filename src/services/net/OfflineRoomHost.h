#pragma once
// Stands in for the server in offline mode: answers the client's messages at once with the messages a
// server would send back for a room that holds only the local player, who is its master client.
#include <vector>

#include "services/net/NetMessages.h"
#include "services/net/NetPlayer.h"

namespace stel {

class OfflineRoomHost {
public:
    static constexpr int32_t kLocalActor = 1;
    static constexpr const char* kDefaultRoomName = "Offline Room";

    // local is the local player as the client knows it; serverTime stamps remote calls.
    std::vector<ServerMessage> Handle(const ClientMessage& message, const NetPlayer& local,
                                      double serverTime);

private:
    JoinedRoomMsg EnterRoom(const std::string& name, const RoomOptions& options, const NetPlayer& local);
    bool inRoom_ = false;
};

}  // namespace stel
