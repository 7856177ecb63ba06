#pragma once
// The game services of our own server, for the whole run: signs the saved account in when the game
// starts, reports scores to the build's leaderboard and fetches it for the scene on screen to show.
// Reports are dropped until a sign-in has completed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "services/gameservices/GameServicesClient.h"

namespace stel {

class SocialManager : public MonoBehaviour {
public:
    static inline Ref<SocialManager> instance;

    std::string leaderboard;  // the build's leaderboard identifier
    // How the scene on screen shows a fetched leaderboard (the menu wires its modal): the best
    // kRowsShown rows, then the signed-in player's own with its rank when it is not among them; empty:
    // nowhere.
    std::function<void(const std::vector<LeaderboardRow>&, const std::string& localUserId)> showLeaderboard;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Signs the saved account in, when the profile is logged in with it.
    void LogIn();
    // Signs in to the saved account, or to a new one when there is none, saving what the server issued;
    // the account shows the profile's name and country.
    void SignIn(std::function<void(const ServiceReply&)> done);
    bool IsAuthenticated() const;
    // The score goes with the replay of the match that made it: the server keeps it once the replay
    // plays back to it.
    void OnAddScoreToLeaderBorad(int score, std::vector<uint8_t> replay);
    // The replay a row of the leaderboard kept, handed to watch, which says why it cannot be watched
    // (empty once it is); a notice says why when there is none or it cannot be.
    void FetchRowReplay(const std::string& userId,
                        std::function<std::string(const std::vector<uint8_t>&)> watch);
    // The main menu's "LEADERBOARD": fetches the board and hands it to showLeaderboard.
    void OnShowLeaderBoard();

    static constexpr uint8_t kRowsShown = 10;
};

}  // namespace stel
