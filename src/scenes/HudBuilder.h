#pragma once
// Builds the HUD objects of the match scene, with every widget wired to its controller, under one
// canvas created in the scene being built; the game-over screen sits on the same canvas, hidden.
#include <array>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "scenes/MatchModalsBuilder.h"

namespace stel {

class GameObject;
class Image;
class Text;
class HudMenuManager;
class OfflineUIController;
class OnlineUIController;
class PlayerUIController;
class GameOverMenuManager;
class MatchPayout;
class ReplayWatch;

// The quick-chat catalogue the session controller also holds (msgTextList, emojisList): one button
// per line and per emoji, sending message number position + 1.
struct HudContent {
    std::vector<std::string> quickChatLines;
    std::vector<SpritePtr> emojis;
    // A replay is watched: no quick chat to send and no pause to take; the replay's own bar stands where
    // the pause button would.
    bool watchOnly = false;
};

// The turn clock's widgets, which the match scene builder hands to the turn timer.
struct TurnClockObjects {
    Text* seconds = nullptr;        // the turn's remaining time
    Text* rushSeconds = nullptr;    // the rush level's remaining time, in the same place
    Image* bar = nullptr;           // scaled by the share of the time left
    GameObject* warning = nullptr;  // the bar in the warning colour, shown for the last seconds
};

// What the match scene builder wires into the session controller and the player creator.
struct HudObjects {
    GameObject* canvas = nullptr;
    HudMenuManager* hud = nullptr;
    GameObject* levelsModeUi = nullptr;       // the ladder layout, hidden until the controller shows it
    GameObject* multiplayerModeUI = nullptr;  // the two-shooter layout, hidden likewise
    OfflineUIController* offlineUI = nullptr;
    OnlineUIController* onlineUI = nullptr;
    std::array<PlayerUIController*, 2> playerPanels{};  // indexed by player id
    GameObject* gameOverMenu = nullptr;                 // hidden until the game-over screen opens
    GameOverMenuManager* gameOver = nullptr;
    GameObject* loadingScreen = nullptr;  // the session controller's mLoadingScreen, shown at first
    // The session controller's messages, hidden until it shows them.
    GameObject* tapTutorial = nullptr;
    GameObject* shootTutorial = nullptr;
    GameObject* leftInfo = nullptr;
    GameObject* rivalTurnMessage = nullptr;  // hides itself a while after it is shown
    MatchPayout* payout = nullptr;           // the match's one prize, shared by the results screens
    MatchModals modals;                      // hidden until a multi-player end or message opens them
    TurnClockObjects turnClock;              // on the two-shooter layout
    ReplayWatch* replayWatch = nullptr;      // a replay's controls, when one is watched
};

class HudBuilder {
public:
    // Call from inside a scene builder; the objects join that scene.
    static HudObjects Build(const HudContent& content = {});
};

}  // namespace stel
