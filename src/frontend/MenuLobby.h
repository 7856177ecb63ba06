#pragma once
// What the main menu asks of the lobby panel to start a match: the scene to load, whether the bot may
// take an empty seat, and the two ways in (an offline room, or connecting to the room service).
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class MenuLobby : public MonoBehaviour {
public:
    bool isQuickMatch = false;
    std::string levelsToLoad;

    virtual void OnOffLineButtonClicked() = 0;
    virtual void OnLoginButtonClicked() = 0;
    // Connects if need be, then shows the screen that names a new room.
    virtual void ShowCreateRoom() = 0;
    // Connects if need be, then shows the rooms open to join.
    virtual void OnRoomListButtonClicked() = 0;
    // The panel where a new player names themself.
    virtual void showNameMenu() = 0;
};

}  // namespace stel
