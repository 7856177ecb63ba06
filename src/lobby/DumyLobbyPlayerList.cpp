/*
 * Has MultiPlayerGame prepare the bot identities, picks one by index and fills the second lobby
 * card with it, marked as a dummy.
 */
#include "lobby/DumyLobbyPlayerList.h"

#include "lobby/MultiLobbyPanel.h"
#include "lobby/SCPlayerListEntry.h"
#include "match/MultiPlayerGame.h"
#include "profile/CountriesFlags.h"

namespace stel {

void DumyLobbyPlayerList::DrawDummyPlayerList() {
    MultiPlayerGame::setAIData();
}

void DumyLobbyPlayerList::setData() {
    // With fewer than two cards, or none in the second place, no identities are drawn either.
    if (!lobby || lobby->playerDataList.size() < 2 || !lobby->playerDataList[1]) return;
    DrawDummyPlayerList();
    const auto& bots = MultiPlayerGame::TempNamesList;
    // An index outside the list, such as 3 of 3 identities, gives the name "bot" and no country.
    const AIPlayerData bot =
        index >= 0 && index < static_cast<int>(bots.size()) ? bots[index] : AIPlayerData{"bot", "", false};
    SCPlayerListEntry& card = *lobby->playerDataList[1];
    card.isDummy = true;
    card.Initialize(kBotActorNumber, bot.aiName);
    card.gameObject()->SetActive(true);
    card.SetCountry(bot.aiCountry);
    card.SetPlayerReady(true);
}

}  // namespace stel
