#pragma once
// One player card of the room: name, avatar, flag and country, entry fee and ready state. Card 0 shows
// the local player, card 1 the rival, a human or a bot.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Image;
class MultiLobbyPanel;
class SpriteAnimator;
class Text;

class SCPlayerListEntry : public MonoBehaviour {
public:
    static constexpr float kAutoReadyDelay = 2.0f;

    Ref<Text> PlayerNameText;
    Ref<Image> PlayerColorImage;  // avatar
    Ref<Image> PlayerCountry;     // flag
    Ref<Text> PlayerReadyButton;  // ready label
    Ref<Text> countryName;
    Ref<Image> PlayerReadyImage;
    Color readyColor{0.3f, 0.9f, 0.3f, 1.0f};
    int ownerId = 0;
    bool isPlayerReady = false;
    bool isDummy = false;
    Ref<stel::SpriteAnimator> SpriteAnimator;
    Ref<Text> feeText;
    Ref<MultiLobbyPanel> lobby;  // whose flag material shows the rival's flag

    // A card starts each time a player takes it, so a card reused in the next room publishes its
    // player's state and readies up again; a card let go is back to empty, with nothing pending.
    void OnEnable() override;
    void OnDisable() override;

    void Initialize(int playerId, const std::string& playerName);
    void SetPlayerReady(bool ready);
    void SetCountry(const std::string& code);
    void SetPlayerAwatar(int id);
    // Back to an empty card: no owner, not ready, not a bot, the waiting animation on.
    void SetDefaultPlayerData();
    // The ready button: flips the ready state and tells the room.
    void setReady();

private:
    bool IsLocalPlayer() const;
};

}  // namespace stel
