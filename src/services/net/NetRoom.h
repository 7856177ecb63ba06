/*
 * Keeps the room's data as plain members and looks players up by actor number; nothing here keeps
 * masterActor or localActor in step with players, so the code that fills the struct does.
 */
#pragma once
// The room this client is in: flags, properties and the players by actor number.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "services/net/NetPlayer.h"
#include "services/net/NetValue.h"

namespace stel {

struct NetRoom {
    std::string name;
    uint8_t maxPlayers = 0;
    bool isOpen = true;
    bool isVisible = true;
    PropertyTable customProperties;
    std::vector<std::string> lobbyProperties;
    int32_t masterActor = 0;
    int32_t localActor = 0;
    std::string sceneName;
    std::map<int32_t, NetPlayer> players;

    int PlayerCount() const { return static_cast<int>(players.size()); }
    // Null when no such actor is present; the pointer dies once that player is erased.
    const NetPlayer* FindPlayer(int32_t actor) const {
        auto it = players.find(actor);
        return it == players.end() ? nullptr : &it->second;
    }
    NetPlayer* FindPlayer(int32_t actor) {
        auto it = players.find(actor);
        return it == players.end() ? nullptr : &it->second;
    }
};

}  // namespace stel
