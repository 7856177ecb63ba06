/*
 * Runs the name dialog on the stored profile. OnEnable copies the profile into the controls, the
 * toggle writes its choice straight back, and OnNameChanged stores the name, saves, then passes it
 * on to the network client and the main menu.
 */
#include "frontend/PlayerNameHandler.h"

#include "engine/core/Debug.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "frontend/MainMenuManager.h"
#include "match/MultiPlayerGame.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataController.h"
#include "profile/RivalsCountryController.h"
#include "services/net/NetworkClient.h"

namespace stel {

void PlayerNameHandler::OnEnable() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    const PlayerDataSerializeable& p = store->playerData;
    if (m_NameInput) {
        m_NameInput->characterLimit = kNameCharacterLimit;
        // The default name appears as an empty field, so confirming it untouched takes a suggested
        // name instead of storing "Player".
        m_NameInput->SetTextWithoutNotify(p.playerName == kDefaultName ? "" : p.playerName);
    }
    if (okButton) {
        okButton->SetActive(false);
        Invoke("ShowOkButton", kOkButtonDelay, [this] {
            if (okButton) okButton->SetActive(true);
        });
    }
    if (toggleAutoSelect) toggleAutoSelect->SetIsOnWithoutNotify(p.autoSelectCountry);
}

void PlayerNameHandler::OnToggleAutoselect() {
    // Changes the profile in memory only; the Save in OnNameChanged covers it when the player
    // confirms.
    if (PlayerDataController::Instance && toggleAutoSelect)
        PlayerDataController::Instance->playerData.autoSelectCountry = toggleAutoSelect->isOn();
}

// A name of the player's own region when the rival table knows it, else "Guest" and a number.
std::string PlayerNameHandler::SuggestedName() {
    const RivalCountryData* country =
        RivalsCountryController::Instance ? RivalsCountryController::Instance->countryData : nullptr;
    if (!country) return MultiPlayerGame::getDefaultPlayerName();
    const std::string name = country->GetRandomPlayerName();
    Debug::Log("Player Name " + name);
    // A country that yields no name falls back to the same default as an unknown country.
    return name.empty() ? MultiPlayerGame::getDefaultPlayerName() : name;
}

void PlayerNameHandler::OnNameChanged() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    PlayerDataSerializeable& p = store->playerData;
    const std::string typed = m_NameInput ? m_NameInput->text() : "";
    p.playerName = typed.empty() ? SuggestedName() : typed;
    p.isPlayerNameSet = true;
    store->Save();
    NetworkClient::Instance().SetNickName(MultiPlayerGame::getPlayerName());
    MainMenuManager* menu = MainMenuManager::Instance.get();
    // The lookup runs only while the code is empty or the world code, so a country already set is
    // kept.
    if (p.autoSelectCountry && (p.countryCode.empty() || p.countryCode == CountriesFlags::kWorldCode)) {
        Debug::Log("Set country");
        if (menu) menu->SetCountryCode();
    }
    // The country answer comes on a later frame, so the header is refreshed now without waiting
    // for it.
    if (menu) menu->RefreshData();
}

}  // namespace stel
