#pragma once
// One autoplayed run of the game: the match the command line asked for and, with --then, a second
// one through the game-over screen's Next Level or Retry; then the report is written and the run ends.
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "autoplay/MatchReport.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Autoplayer;
class GamePlayController;

class AutoplayRun : public MonoBehaviour {
public:
    float skill = 1.0f;
    std::string modeName;
    std::string then;  // "", "next" or "retry"
    // Receives the reports when the run is over: the first match, then the second when there was one.
    std::function<void(const std::vector<MatchReport>&)> onDone;

    void Awake() override;
    void Start() override;
    void Update() override;
    // The reports as one document: the first match, with the second under "then".
    static nlohmann::json ToJson(const std::vector<MatchReport>& reports);
    // False, with the reason logged, when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<MatchReport>& reports);

private:
    void StartPlayer();
    void OnMatchOver(const MatchReport& report);
    void Done();

    Ref<Autoplayer> player_;
    std::vector<MatchReport> reports_;
    Ref<GamePlayController> finishedMatch_;
    bool waitingForNext_ = false;
    std::mt19937 aimSeeds_;  // each player's hand, drawn before any match runs
};

}  // namespace stel
