#pragma once
// Builds the lobby into the menu scene: the lobby panel with its two player cards, the online choice,
// the room list and room creation, the lobby's pop-up, and the name panel with the country and avatar
// pickers.
namespace stel {

struct MenuParts;

class LobbyScreensBuilder {
public:
    static void Build(const MenuParts& parts);
};

}  // namespace stel
