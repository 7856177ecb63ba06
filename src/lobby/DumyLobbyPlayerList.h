#pragma once
// Puts a bot on the rival's card: a name and country of the series' bot identities.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class MultiLobbyPanel;

class DumyLobbyPlayerList : public MonoBehaviour {
public:
    // Stands in for the actor number of the bot's card.
    static constexpr int kBotActorNumber = 2505;

    int index = 0;  // which bot identity the card shows
    Ref<MultiLobbyPanel> lobby;

    // Card 1 shows bot identity `index`, ready.
    void setData();
    // Draws the series' bot identities when none are drawn yet.
    void DrawDummyPlayerList();
};

}  // namespace stel
