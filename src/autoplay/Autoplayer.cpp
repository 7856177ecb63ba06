/*
 * Runs one match as a state machine stepped from Update, pressing virtual controls through
 * InputDriver and reading the results back from the match and HUD objects. A shot goes from Wait
 * through Raise and Aim to Release, and AwaitScore then returns to Waiting for the next one. Once
 * the match is flagged as over, control passes to Claim and AwaitPayment, and Finish completes the
 * report and calls onFinished. The opponent is followed alongside by comparing its score and round
 * with the values last seen.
 */
#include "autoplay/Autoplayer.h"

#include <cmath>
#include <cstdlib>

#include "autoplay/HudReadout.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "match/FPSController.h"
#include "match/GamePlayController.h"
#include "match/Gun.h"
#include "match/Level.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match/SC_BulletTarget.h"
#include "match/TargetController.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/ScGoRewardHandler.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {
constexpr float kLookBeforeShot = 0.3f;  // seconds a player takes to read the wind
// Stands in when the level has no TargetController to read a scale from.
constexpr float kStandardTargetScale = 0.5f;
constexpr float kMaxAxisPerFrame = 400.0f;
constexpr float kScopeClosedIn = 0.5f;  // degrees of field of view short of the zoom step

GamePlayController* Controller() {
    return GamePlayController::instance.get();
}
OfflineUIController* LadderHud() {
    return OfflineUIController::Of(Controller());
}
PlayerDataSerializeable* Profile() {
    return PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
}

// A careful shooter takes what stands still: a bottle in the air is left to luckier shots.
bool Visible(const SC_BulletTarget& target) {
    if (!target.HasAction || !target.gameObject()->activeInHierarchy()) return false;
    // A body that is not kinematic is moved by physics, so its position now is no guide to where
    // the bullet would meet it.
    if (const auto* body = target.GetComponent<Rigidbody>(); body && !body->isKinematic) return false;
    return !target.toDeactiveObject || target.toDeactiveObject->activeInHierarchy();
}

// Box-Muller: two uniform draws make one normally distributed value with mean 0 and deviation 1.
// The floor of 1e-6 on u keeps the logarithm finite and limits the result to about 5.3 either way.
float Gaussian(std::mt19937& draws) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float u = std::max(unit(draws), 1e-6f), v = unit(draws);
    return std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * Mathf::PI * v);
}

int UnlockedLevel(const PlayerDataSerializeable& p) {
    // Rush is a flag of its own beside CurrentGameMode, so it has to be tested before the mode is
    // looked at.
    if (MultiPlayerGame::isRushMode) return p.LastUnlockedLevelRush;
    switch (MConstants::CurrentGameMode) {
        case MConstants::GAME_MODES::BOTTLE:
            return p.LastUnlockedLevelBottle;
        case MConstants::GAME_MODES::MULTI_PLAYER:
            return p.LastUnlockedLevelMultiPlayer;
        default:
            return p.LastUnlockedLevel;
    }
}
// The command line's name of the mode being played.
std::string ModeName() {
    if (MultiPlayerGame::isRushMode) return "rush";
    switch (MConstants::CurrentGameMode) {
        case MConstants::GAME_MODES::BOTTLE:
            return "bottle";
        case MConstants::GAME_MODES::MULTI_PLAYER:
            return "versus";
        default:
            return "ladder";
    }
}
}  // namespace

PlayerInputController* Autoplayer::Shooter() const {
    return Controller() ? Controller()->localPlayer.get() : nullptr;
}

PlayerInputController* Autoplayer::Opponent() const {
    return Controller() ? Controller()->OpponentPlayer.get() : nullptr;
}

void Autoplayer::Update() {
    // A negative startTime_ means no controller has been seen yet. The clock and the opening gold
    // are taken once, on the first update that finds one, so that the reward can later be worked
    // out as a difference.
    if (startTime_ < 0.0f && Controller()) {
        startTime_ = Time::unscaledTime;
        report_.goldBefore = Profile() ? Profile()->PlayerGold : 0;
    }
    if (state_ == State::Finished) return;
    WatchOpponent();
    PlayerInputController* shooter = Shooter();
    // This test relies on the order of the State enum: everything declared before Claiming belongs
    // to shooting. A shot still awaiting its score is closed first, because the game being over
    // makes ShotCounted true; only then may a settled menu move the state on to Claiming.
    if (MConstants::isGameOver && state_ < State::Claiming) {
        if (state_ == State::AwaitingScore && shooter) AwaitScore(*shooter);
        if (GameOverMenuManager::instance && GameOverMenuManager::instance->settled())
            state_ = State::Claiming;
        auto* hud = HudMenuManager::Current();
        bool screenUp = hud && hud->gameOverMenu && hud->gameOverMenu->activeInHierarchy();
        if (screenUp && !GameOverMenuManager::instance) Finish();  // nothing to claim
        return;
    }
    // Claiming and paying need no shooter, so they are handled before the null test below that
    // ends the update.
    switch (state_) {
        case State::Claiming:
            Claim();
            return;
        case State::Paying:
            AwaitPayment();
            return;
        default:
            break;
    }
    if (!shooter) return;
    switch (state_) {
        case State::Waiting:
            Wait(*shooter);
            break;
        case State::Raising:
            Raise(*shooter);
            break;
        case State::Aiming:
        case State::Settling:
            Aim(*shooter);
            break;
        case State::AwaitingScore:
            AwaitScore(*shooter);
            break;
        default:
            break;
    }
}

bool Autoplayer::ReadyForShot(PlayerInputController& shooter) const {
    if (!shooter.isPlayerTurn || shooter.isShotTaken) return false;
    Gun* gun = shooter.CurrentGun();
    return gun && gun->NormalCamera && gun->NormalCamera->isActiveAndEnabled();
}

void Autoplayer::Wait(PlayerInputController& shooter) {
    if (!ReadyForShot(shooter)) {
        // Losing readiness restarts the pause, so the reading time has to pass without a break.
        readySince_ = -1.0f;
        return;
    }
    if (readySince_ < 0.0f) readySince_ = Time::time;
    if (Time::time - readySince_ < kLookBeforeShot) return;
    // The spread is the deviation of the error on each axis: skill 0.8 gives 0.2 * 0.35 = 0.07
    // world units, and skill 1 gives none.
    float spread = (1.0f - Mathf::Clamp01(skill)) * MaxAimError;
    // Drawn once per shot and kept while aiming, so the repeated corrections in Aim close in on
    // one fixed point instead of chasing a new error each time.
    aimError_ = {Gaussian(aimDraws_) * spread, Gaussian(aimDraws_) * spread, 0.0f};
    // Fire stays held from here until Release; Raise waits for the scope to come up meanwhile.
    InputDriver::PressButton("Fire");
    InputDriver::PressKey(KeyCode::LeftShift);  // hold the breath
    state_ = State::Raising;
}

void Autoplayer::Raise(PlayerInputController& shooter) {
    Gun* gun = shooter.CurrentGun();
    if (!gun || !gun->Zooming || !gun->isGunReadyToShoot) return;
    // A player aims through the magnified view, once the scope has closed in on it.
    if (std::fabs(gun->NormalCamera->fieldOfView - gun->ScopeFieldOfView()) < kScopeClosedIn)
        state_ = State::Aiming;
}

void Autoplayer::Aim(PlayerInputController& shooter) {
    // After a turn, SettleFrames = 3 makes two updates pass idle, and the third measures the view
    // again. This lets the last axis input take effect before another correction is worked out
    // from it.
    if (state_ == State::Settling && --settle_ > 0) return;
    Camera* view = shooter.CurrentGun()->NormalCamera.get();
    std::optional<Vector3> mark = VisibleMark(*view);
    // With no mark to aim at, the state stays as it is and the search is repeated on the next
    // update, with Fire still held.
    if (!mark) return;
    // The hand's error is added to the mark before the wind is allowed for, so it shifts the point
    // the bullet is meant to reach.
    Vector3 aim = AimSolver::AimPoint(*mark + aimError_, static_cast<float>(WindStrengthShown()),
                                      WindAngleShown(), TargetScaleSeen());
    Transform* eye = view->transform();
    LookTurn turn = AimSolver::TurnTowards(eye->position(), eye->forward(), aim);
    // Both angles must be within tolerance in the same measurement; the shot then goes off without
    // a further turn.
    if (std::fabs(turn.yaw) < AimTolerance && std::fabs(turn.pitch) < AimTolerance) {
        Release();
        return;
    }
    FPSController* look = shooter.FPSmotor.get();
    // Degrees of turn for one unit of axis input. Dividing the wanted turn by it gives the input:
    // 6 degrees at 2 degrees per unit asks for 3.
    float perUnitX = HudMenuManager::sensitivity * look->sensitivityXMult;
    float perUnitY = HudMenuManager::sensitivity * look->sensitivityYMult;
    // A turn cut short by the clamp is not lost: after settling, the remaining angle is measured
    // and turned in the same way.
    InputDriver::SetAxis("Mouse X", Mathf::Clamp(turn.yaw / perUnitX, -kMaxAxisPerFrame, kMaxAxisPerFrame));
    InputDriver::SetAxis("Mouse Y", Mathf::Clamp(turn.pitch / perUnitY, -kMaxAxisPerFrame, kMaxAxisPerFrame));
    state_ = State::Settling;
    settle_ = SettleFrames;
}

void Autoplayer::Release() {
    // The round and score are noted before Fire is let go, since ShotCounted recognises the result
    // by their change.
    roundBefore_ = LadderHud() ? LadderHud()->currentRound : 0;
    scoreBefore_ = ScoreShown();
    shotSeen_ = false;
    // The wind is recorded as it stands at the moment of release; the score of 0 is a placeholder
    // that AwaitScore overwrites.
    report_.shots.push_back({WindStrengthShown(), WindAngleShown(), 0});
    InputDriver::ReleaseButton("Fire");
    InputDriver::ReleaseKey(KeyCode::LeftShift);
    state_ = State::AwaitingScore;
}

// Ladder: the HUD counts the shot (the level's last one may leave the counter where it was, but ends
// the level). Versus: the score shows on the panel, or the turn passes on a miss. Rush: the score
// shows, or the rifle is free again after a miss.
bool Autoplayer::ShotCounted(PlayerInputController& shooter) const {
    if (ScoreShown() != scoreBefore_ || MConstants::isGameOver) return true;
    if (LadderHud() && MultiPlayerGame::isSinglePlayer) return LadderHud()->currentRound != roundBefore_;
    // shotSeen_ is needed because isShotTaken is also false before the shot has registered;
    // without it, a rush shot could be taken for a finished miss straight after release.
    if (!MultiPlayerGame::isRushMode) return shotSeen_ && !shooter.isPlayerTurn;
    return shotSeen_ && !shooter.isShotTaken;
}

void Autoplayer::AwaitScore(PlayerInputController& shooter) {
    if (shooter.isShotTaken) shotSeen_ = true;
    if (!ShotCounted(shooter)) return;
    // The shot's points are the rise of the total since Release: 18 before and 27 after give 9,
    // and an unchanged total gives 0.
    report_.shots.back().score = static_cast<int>(ScoreShown() - scoreBefore_);
    state_ = State::Waiting;
    readySince_ = -1.0f;
}

// The opponent's panel score; each change is a scoring shot, each turn it ends without one a miss. Each
// turn of the opponent is also kept with the wind shown while it ran.
void Autoplayer::WatchOpponent() {
    PlayerInputController* rival = Opponent();
    if (!rival || !rival->pController || MultiPlayerGame::isSinglePlayer) return;
    if (!report_.opponent)
        report_.opponent =
            OpponentRecord{rival->pController->playerName, rival->pController->countryCode, {}};
    // A bot that takes over from a leaver counts its turns afresh, and goes on from its total.
    if (watchedRival_ && rival != watchedRival_.get()) rivalTurns_ = opponentShots_ = rival->round;
    // Updated only after the comparison above, which needs the previous rival to notice a
    // replacement.
    watchedRival_ = rival;
    const bool turns = !MultiPlayerGame::isRushMode;
    // A round above the last one noted opens a new entry with the current wind and no points;
    // points that arrive later are added to it. Rush has no turns, so there each score change
    // makes its own entry.
    if (turns && rival->round > rivalTurns_) {
        rivalTurns_ = rival->round;
        report_.rivalShots.push_back({WindStrengthShown(), WindAngleShown(), 0});
    }
    float score = rival->pController->Score;
    if (score != opponentScore_) {
        const int points = static_cast<int>(score - opponentScore_);
        report_.opponent->shots.push_back(points);
        if (turns && !report_.rivalShots.empty())
            report_.rivalShots.back().score += points;
        else
            report_.rivalShots.push_back({WindStrengthShown(), WindAngleShown(), points});
        opponentScore_ = score;
    }
    // This comes after the score check, so points that show up in the same update as the end of
    // the turn are recorded before the turn can be judged a miss.
    if (!MultiPlayerGame::isRushMode && rival->round > opponentShots_ && !rival->isPlayerTurn) {
        // A turn of the opponent has ended: a miss when nothing was scored for it.
        if (static_cast<int>(report_.opponent->shots.size()) < rival->round)
            report_.opponent->shots.push_back(0);
        opponentShots_ = rival->round;
    }
}

void Autoplayer::Claim() {
    // Read before the claim is pressed, so that AwaitPayment can notice the change even if the
    // gold is paid at once.
    goldAtClaim_ = Profile() ? Profile()->PlayerGold : 0;
    // The plain claim on the first meter shown.
    if (!GameOverMenuManager::instance || !claimReward) return Finish();
    for (auto& meter : GameOverMenuManager::instance->rewardBoard)
        if (meter && meter->gameObject()->activeInHierarchy()) {
            meter->OnNoThanks();
            state_ = State::Paying;
            return;
        }
    // No meter is active, so there is nothing to press and the report goes out without a payment.
    Finish();
}

void Autoplayer::AwaitPayment() {
    PlayerDataSerializeable* profile = Profile();
    int expected = GameOverMenuManager::instance ? GameOverMenuManager::instance->reward : 0;
    // Waits only while a reward is due and the gold has not moved. Without a profile, or with a
    // reward of 0, no change could be expected and the match finishes right away.
    if (profile && profile->PlayerGold == goldAtClaim_ && expected > 0) return;
    Finish();
}

std::optional<Vector3> Autoplayer::VisibleMark(const Camera& view) const {
    Level* level = Controller() ? Controller()->CurrentLevel() : nullptr;
    if (!level || !level->LevelEnv) return std::nullopt;
    const SC_BulletTarget* best = nullptr;
    float bestSide = 0.0f;
    Vector3 eye = view.transform()->position();
    // The highest targetScore wins, and between equals the one nearest to the eye along x. Of two
    // targets worth 10 at 2 and 0.5 units to the side the second is taken, while one worth 9
    // straight ahead loses to both.
    for (SC_BulletTarget* target : level->LevelEnv->GetComponentsInChildren<SC_BulletTarget>()) {
        if (!Visible(*target)) continue;
        float side = std::fabs(target->transform()->position().x - eye.x);
        bool better = !best || target->targetScore > best->targetScore ||
                      (target->targetScore == best->targetScore && side < bestSide);
        if (better) best = target, bestSide = side;
    }
    if (!best) return std::nullopt;
    return best->transform()->position();
}

double Autoplayer::WindStrengthShown() const {
    return HudReadout::WindStrength();
}

float Autoplayer::WindAngleShown() const {
    return HudReadout::WindAngle();
}

float Autoplayer::TargetScaleSeen() const {
    Level* level = Controller() ? Controller()->CurrentLevel() : nullptr;
    if (level && level->LevelEnv)
        if (auto* target = level->LevelEnv->GetComponentInChildren<TargetController>())
            return target->TargetScale;
    return kStandardTargetScale;
}

float Autoplayer::ScoreShown() const {
    // Single-player points live on the ladder HUD, the others on the shooter's own panel. A
    // missing source reads as 0, which callers cannot tell from a real score of 0.
    if (MultiPlayerGame::isSinglePlayer) return LadderHud() ? LadderHud()->currentScore : 0.0f;
    PlayerInputController* shooter = Shooter();
    return shooter && shooter->pController ? shooter->pController->Score : 0.0f;
}

// Relies on the caller having set goldBefore: 500 before and 620 now make a reward of 120. Without
// a profile the gold counts as 0.
void Autoplayer::ReadProfile(MatchReport& report) {
    PlayerDataSerializeable* profile = Profile();
    report.goldAfter = profile ? profile->PlayerGold : 0;
    report.reward = report.goldAfter - report.goldBefore;  // what the match paid
    report.unlockedLevel = profile ? UnlockedLevel(*profile) : 0;
}

void Autoplayer::Finish() {
    OfflineUIController* hud = LadderHud();
    report_.mode = modeName.empty() ? ModeName() : modeName;
    report_.level = MConstants::CurrentLevelNumber;
    if (GamePlayController* controller = Controller()) report_.distance = controller->currentLevelDistance;
    if (Shooter() && Shooter()->pController) report_.playerName = Shooter()->pController->playerName;
    if (Scene* scene = SceneManager::GetActiveScene()) report_.scene = scene->name();
    report_.total = ScoreShown();
    report_.stars = hud && MultiPlayerGame::isSinglePlayer ? hud->currentStars : 0;
    report_.isPlayerWin = MConstants::isPlayerWin;
    // startTime_ is still -1 if no controller ever appeared; the floor of 0 keeps that marker from
    // adding a second.
    report_.simulatedSeconds = Time::unscaledTime - std::max(startTime_, 0.0f);
    report_.playerTotal = ScoreShown();
    report_.opponentTotal = Opponent() && Opponent()->pController ? Opponent()->pController->Score : 0.0f;
    // Read only now, after any payment has been waited for, so that goldAfter includes it.
    ReadProfile(report_);
    state_ = State::Finished;
    // The callback comes last, once the report is complete and the state is Finished, because the
    // receiver may destroy this player, as AutoplayRun does.
    if (onFinished) onFinished(report_);
}

}  // namespace stel
