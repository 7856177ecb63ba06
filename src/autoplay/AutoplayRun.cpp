/*
 * Plays a match with an Autoplayer and, when asked, a second one entered from the game-over
 * screen, keeping a report of each. The player's finish callback stores its report and either ends
 * the run or asks for another match; Update then waits for that match's session controller before
 * a new player is added. The static helpers turn the gathered reports into JSON and a file.
 */
#include "autoplay/AutoplayRun.h"

#include <fstream>

#include "autoplay/Autoplayer.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "match/GamePlayController.h"
#include "match_ui/GameOverMenuManager.h"
#include "util/GameNames.h"

namespace stel {

void AutoplayRun::Awake() {
    // A single draw from the shared generator seeds a private one, so a second player gets its
    // seed without touching the shared sequence again.
    aimSeeds_.seed(Random::Generator()());
}

void AutoplayRun::Start() {
    StartPlayer();
}

void AutoplayRun::StartPlayer() {
    player_ = gameObject()->AddComponent<Autoplayer>();
    player_->skill = skill;
    player_->SeedAim(aimSeeds_());
    player_->modeName = modeName;
    player_->onFinished = [this](const MatchReport& report) { OnMatchOver(report); };
}

void AutoplayRun::OnMatchOver(const MatchReport& report) {
    reports_.push_back(report);
    // The report refers to the player's own member, so it is copied into reports_ before the
    // player is destroyed.
    Destroy(player_.get());
    GameOverMenuManager* gameOver = GameOverMenuManager::instance.get();
    // A second report ends the run whatever "then" says, so there are never more than two matches.
    if (then.empty() || reports_.size() > 1 || !gameOver) return Done();
    finishedMatch_ = GamePlayController::instance;
    waitingForNext_ = true;
    if (then == "next")
        gameOver->NextLevel();
    else
        gameOver->Retry();
}

// After Next Level or Retry: a new match scene brings a new session controller; the menus mean the
// game had no further level to offer.
void AutoplayRun::Update() {
    if (!waitingForNext_) return;
    GamePlayController* controller = GamePlayController::instance.get();
    // The finished match's controller can still be the current instance while the scene changes;
    // only a different one starts a player.
    if (controller && controller != finishedMatch_.get()) {
        waitingForNext_ = false;
        StartPlayer();
        return;
    }
    Scene* scene = SceneManager::GetActiveScene();
    if (scene && !SceneNames::IsMatch(scene->name()) && !controller) {
        waitingForNext_ = false;
        Done();
    }
}

void AutoplayRun::Done() {
    if (onDone) onDone(reports_);
}

nlohmann::json AutoplayRun::ToJson(const std::vector<MatchReport>& reports) {
    if (reports.empty()) return nlohmann::json::object();
    nlohmann::json out = reports.front().ToJson();
    if (reports.size() > 1) out["then"] = reports[1].ToJson();
    return out;
}

bool AutoplayRun::Write(const std::string& path, const std::vector<MatchReport>& reports) {
    std::ofstream out(path, std::ios::trunc);
    if (out) out << ToJson(reports).dump(2) << '\n';
    if (out) return true;
    Debug::LogError("Cannot write the match report to " + path);
    return false;
}

}  // namespace stel
