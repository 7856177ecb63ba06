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

// A leaderboard modal: its component on a root over the whole screen, and the panel that holds the rows.
struct LeaderboardModal {
    InGameLeaderboardModal* modal = nullptr;
    GameObject* panel = nullptr;
};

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
    // A leaderboard modal with room for that many rows, hidden (the menu's leaderboard too); watchable,
    // each row has room for a WATCH, shown for a row whose match can be watched.
    static LeaderboardModal BuildLeaderboard(GameObject* canvas, int rows, bool watchable = false);
};

}  // namespace stel
