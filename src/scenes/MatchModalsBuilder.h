#pragma once
// Builds the modal screens of a multi-player match on the HUD canvas, all hidden until wired code
// opens them: the end-of-game modal with its leaderboard, the in-match leaderboard, the announcer and
// the toasts.
namespace stel {

class AnnouncerModal;
class GameObject;
class InGameLeaderboardModal;
class InGameNotificationManager;
class MatchPayout;
class MultiplayerEndGameModal;

struct MatchModals {
    MultiplayerEndGameModal* endGame = nullptr;
    InGameLeaderboardModal* leaderboard = nullptr;
    AnnouncerModal* announcer = nullptr;
    InGameNotificationManager* notifications = nullptr;
};

class MatchModalsBuilder {
public:
    // The end-of-game modal pays through payout, which the game-over screen shares.
    static MatchModals Build(GameObject* canvas, MatchPayout* payout);
    // A leaderboard modal with room for that many rows, hidden (the menu's leaderboard too).
    static InGameLeaderboardModal* BuildLeaderboard(GameObject* canvas, int rows);
};

}  // namespace stel
