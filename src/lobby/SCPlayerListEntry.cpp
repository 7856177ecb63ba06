/*
 * Fills one player card's labels and images, and for the local player also publishes ready flag,
 * country and avatar id as network properties. Enabling the card decides whose it is from ownerId
 * and isDummy, so both must be set before activation. Disabling wipes that identity, so a reused
 * card needs its owner assigned again.
 */
#include "lobby/SCPlayerListEntry.h"

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ShownName.h"
#include "frontend/SpriteAnimator.h"
#include "frontend/TextureSprite.h"
#include "lobby/MultiLobbyPanel.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataController.h"
#include "services/net/NetworkClient.h"

namespace stel {

// The bot test comes first, so a bot card never counts as local even if its ownerId matches the
// local actor number.
bool SCPlayerListEntry::IsLocalPlayer() const {
    const NetPlayer* local = NetworkClient::Instance().LocalPlayer();
    return !isDummy && local && local->actorNumber == ownerId;
}

void SCPlayerListEntry::Initialize(int playerId, const std::string& playerName) {
    ownerId = playerId;
    SetPlainTextIfAlive(PlayerNameText, ShownName::Of(playerName));
}

void SCPlayerListEntry::OnEnable() {
    if (feeText) {
        feeText->text = std::to_string(MConstants::MatchFee);
        if (Transform* panel = feeText->transform()->parent()) panel->gameObject()->SetActive(true);
    }
    if (SpriteAnimator) SpriteAnimator->gameObject()->SetActive(false);
    const PlayerDataSerializeable* profile =
        PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
    if (IsLocalPlayer() && profile) {
        NetworkClient& client = NetworkClient::Instance();
        client.SetLocalPlayerProperties({{MultiPlayerGame::PLAYER_READY, isPlayerReady},
                                         {MultiPlayerGame::PLAYER_COUNTRY, profile->countryCode},
                                         {MultiPlayerGame::PLAYER_AWATAR, profile->playerAwatarId}});
        client.SetScore(0);
        SetCountry(profile->countryCode);
        // setReady toggles, so this ends in ready because OnDisable left isPlayerReady false.
        Invoke("setReady", kAutoReadyDelay, [this] { setReady(); });
    } else if (isDummy) {
        SetPlayerReady(true);
    }
}

void SCPlayerListEntry::OnDisable() {
    // Must precede the reset: a ready-up still pending would later flip the emptied card to ready.
    CancelInvoke();
    SetDefaultPlayerData();
}

void SCPlayerListEntry::setReady() {
    isPlayerReady = !isPlayerReady;
    SetPlayerReady(isPlayerReady);
    if (IsLocalPlayer())
        NetworkClient::Instance().SetLocalPlayerProperties({{MultiPlayerGame::PLAYER_READY, isPlayerReady}});
}

// Only repaints and leaves isPlayerReady alone, so a bot's card shows "Ready!" while its flag
// stays false.
void SCPlayerListEntry::SetPlayerReady(bool ready) {
    if (PlayerReadyButton) {
        PlayerReadyButton->text = ready ? "Ready!" : "Waiting..";
        PlayerReadyButton->color = ready ? readyColor : Color::white();
    }
    if (PlayerReadyImage) PlayerReadyImage->SetEnabled(ready);
}

void SCPlayerListEntry::SetCountry(const std::string& code) {
    if (PlayerCountry) PlayerCountry->sprite = CountriesFlags::LoadFlagSprite(code);
    // An empty code takes the world entry's name, while both flag loaders get the code as it is.
    SetTextIfAlive(countryName,
                   CountriesFlags::GetNameOfCountry(code.empty() ? CountriesFlags::kWorldCode : code));
    // The material belongs to the lobby, so the local card stays out to keep it showing the
    // rival's flag.
    if (!IsLocalPlayer() && lobby && lobby->mCountryFlag)
        lobby->mCountryFlag->mainTexture = CountriesFlags::LoadFlag(code);
}

void SCPlayerListEntry::SetPlayerAwatar(int id) {
    if (!PlayerColorImage || !PlayerDataController::Instance) return;
    const auto& avatars = PlayerDataController::Instance->playerAwaterList;
    // An id outside the avatar list keeps the current picture.
    if (id >= 0 && id < static_cast<int>(avatars.size()))
        PlayerColorImage->sprite = TextureSprite::From(avatars[id]);
}

void SCPlayerListEntry::SetDefaultPlayerData() {
    ownerId = 0;
    isPlayerReady = false;
    isDummy = false;
    SetPlayerReady(false);
    if (SpriteAnimator) SpriteAnimator->gameObject()->SetActive(true);
}

}  // namespace stel
