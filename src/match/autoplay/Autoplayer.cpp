/*
 * Drives the local shooter through a state machine stepped once per Update. A shot passes from
 * Waiting through Raising to Aiming, alternates between turning and Settling until the view is on
 * the mark, then stays in AwaitingScore until the HUD counts it. Input goes through InputDriver:
 * the fire button and the breath key are pressed in Wait and stay down until Release. Each shot is
 * appended to the report on release and gets its score later, and Finish hands the report over
 * once the game-over menu is showing.
 */
#include "match/autoplay/Autoplayer.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "match/FPSController.h"
#include "match/GamePlayController.h"
#include "match/Gun.h"
#include "match/GunHanddle.h"
#include "match/Level.h"
#include "match/MConstants.h"
#include "match/PlayerInputController.h"
#include "match/SC_BulletTarget.h"
#include "match/TargetController.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/OfflineUIController.h"

namespace stel {

namespace {
constexpr float kLookBeforeShot = 0.3f;  // seconds a player takes to read the wind
// Used when the level holds no TargetController to read a scale from.
constexpr float kStandardTargetScale = 0.5f;
// Limits one frame's axis input; whatever part of a turn is cut off is made up on the next pass
// through Aim.
constexpr float kMaxAxisPerFrame = 400.0f;

OfflineUIController* LadderHud() {
    auto* controller = GamePlayController::instance.get();
    return controller ? controller->OfflineUIController.get() : nullptr;
}

// A target counts only if it has its action, is active in the scene, and its toDeactiveObject,
// when set, is active too.
bool Visible(const SC_BulletTarget& target) {
    if (!target.HasAction || !target.gameObject()->activeInHierarchy()) return false;
    return !target.toDeactiveObject || target.toDeactiveObject->activeInHierarchy();
}

float Gaussian() {
    float u = std::max(Random::value(), 1e-6f), v = Random::value();
    return std::sqrt(-2.0f * std::log(u)) * std::cos(2.0f * Mathf::PI * v);
}
}  // namespace

PlayerInputController* Autoplayer::Shooter() const {
    auto* controller = GamePlayController::instance.get();
    return controller ? controller->localPlayer.get() : nullptr;
}

// Game over is handled before the shooter is looked up, so the last shot can still be scored when
// there is no local player any more. The Finished check comes first, which keeps onFinished to a
// single call.
void Autoplayer::Update() {
    if (startTime_ < 0.0f && GamePlayController::instance) startTime_ = Time::unscaledTime;
    if (state_ == State::Finished) return;
    if (MConstants::isGameOver) {
        AwaitScore();
        if (HudMenuManager::instance && HudMenuManager::instance->gameOverMenu &&
            HudMenuManager::instance->gameOverMenu->activeInHierarchy())
            Finish();
        return;
    }
    PlayerInputController* shooter = Shooter();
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
            AwaitScore();
            break;
        case State::Finished:
            break;
    }
}

bool Autoplayer::ReadyForShot(PlayerInputController& shooter) const {
    if (!shooter.isPlayerTurn || shooter.isShotTaken || !shooter.gunHanddle) return false;
    Gun* gun = shooter.CurrentGun();
    return gun && gun->NormalCamera && gun->NormalCamera->isActiveAndEnabled();
}

// The shooter must stay ready for the whole look time; any frame in which it is not ready restarts
// the wait.
void Autoplayer::Wait(PlayerInputController& shooter) {
    if (!ReadyForShot(shooter)) {
        readySince_ = -1.0f;
        return;
    }
    if (readySince_ < 0.0f) readySince_ = Time::time;
    if (Time::time - readySince_ < kLookBeforeShot) return;
    // Skill 1 gives a spread of 0 and so no error; skill 0.5 gives 0.5 * 0.35 = 0.175 world units.
    // The error is drawn once per shot, so the aim converges on one fixed point instead of chasing
    // a new one each frame.
    float spread = (1.0f - Mathf::Clamp01(skill)) * MaxAimError;
    aimError_ = {Gaussian() * spread, Gaussian() * spread, 0.0f};
    InputDriver::PressButton("Fire");
    InputDriver::PressKey(KeyCode::LeftShift);  // hold the breath
    state_ = State::Raising;
}

// Waits until the gun reports both that it is zoomed and that it is ready, as aiming reads the
// view of its NormalCamera.
void Autoplayer::Raise(PlayerInputController& shooter) {
    Gun* gun = shooter.CurrentGun();
    if (gun && gun->Zooming && gun->isGunReadyToShoot) state_ = State::Aiming;
}

// Works as a feedback loop: measure the angle left, turn by it, let some frames pass, measure
// again. The button is released only when both yaw and pitch are within AimTolerance. Without a
// visible mark the shot is held and the search repeats on the next Update.
void Autoplayer::Aim(PlayerInputController& shooter) {
    // With SettleFrames at 3, two Updates return here and the third measures again, so a turn is
    // not judged before the view has had time to follow it.
    if (state_ == State::Settling && --settle_ > 0) return;
    Camera* view = shooter.CurrentGun()->NormalCamera.get();
    std::optional<Vector3> mark = VisibleMark(*view);
    if (!mark) return;
    Vector3 aim =
        AimSolver::AimPoint(*mark + aimError_, WindStrengthShown(), WindAngleShown(), TargetScaleSeen());
    Transform* eye = view->transform();
    LookTurn turn = AimSolver::TurnTowards(eye->position(), eye->forward(), aim);
    if (std::fabs(turn.yaw) < AimTolerance && std::fabs(turn.pitch) < AimTolerance) {
        Release();
        return;
    }
    FPSController* look = shooter.FPSmotor.get();
    // Degrees of turn per unit of axis input, used to convert the wanted angle into input. At 0.5
    // degrees per unit, a turn of 2 degrees needs an axis value of 4.
    float perUnitX = HudMenuManager::sensitivity * look->sensitivityXMult;
    float perUnitY = HudMenuManager::sensitivity * look->sensitivityYMult;
    InputDriver::SetAxis("Mouse X", Mathf::Clamp(turn.yaw / perUnitX, -kMaxAxisPerFrame, kMaxAxisPerFrame));
    InputDriver::SetAxis("Mouse Y", Mathf::Clamp(turn.pitch / perUnitY, -kMaxAxisPerFrame, kMaxAxisPerFrame));
    state_ = State::Settling;
    settle_ = SettleFrames;
}

// The round and score are noted before the button goes up, since AwaitScore recognises the counted
// shot by a change from these values. The record starts with score 0 and is completed there.
void Autoplayer::Release() {
    roundBefore_ = HudRound();
    scoreBefore_ = HudScore();
    auto* hud = HudMenuManager::instance.get();
    // strtod reads the leading number and ignores what follows it; text that does not start with a
    // number gives 0.
    double shown = hud && hud->windTextValue ? std::strtod(hud->windTextValue->text.c_str(), nullptr) : 0.0;
    report_.shots.push_back({shown, WindAngleShown(), 0});
    InputDriver::ReleaseButton("Fire");
    InputDriver::ReleaseKey(KeyCode::LeftShift);
    state_ = State::AwaitingScore;
}

void Autoplayer::AwaitScore() {
    if (state_ != State::AwaitingScore) return;
    // The HUD counts the shot (the level's last one may leave the counter where it was, but ends it).
    bool counted = HudRound() != roundBefore_ || HudScore() != scoreBefore_ || MConstants::isGameOver;
    if (!counted) return;
    // The shot's own points are the growth of the total: from 27 to 36 records 9. The last record
    // is the right one, as no further shot is released before this state is left.
    report_.shots.back().score = HudScore() - scoreBefore_;
    state_ = State::Waiting;
    readySince_ = -1.0f;
}

// Picks the highest targetScore and, among equals, the one nearest to the eye along x. Of two
// targets worth 10 at side distances 2.0 and 0.5 the second wins, and one worth 9 straight ahead
// loses to both.
std::optional<Vector3> Autoplayer::VisibleMark(const Camera& view) const {
    auto* controller = GamePlayController::instance.get();
    Level* level = controller ? controller->CurrentLevel() : nullptr;
    if (!level || !level->LevelEnv) return std::nullopt;
    const SC_BulletTarget* best = nullptr;
    float bestSide = 0.0f;
    Vector3 eye = view.transform()->position();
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

float Autoplayer::WindStrengthShown() const {
    auto* hud = HudMenuManager::instance.get();
    if (!hud || !hud->windTextValue) return 0.0f;
    return std::strtof(hud->windTextValue->text.c_str(), nullptr);
}

float Autoplayer::WindAngleShown() const {
    auto* hud = HudMenuManager::instance.get();
    if (!hud || !hud->WindArrow) return 0.0f;
    // Rounded to whole degrees, so an arrow at 29.7 is read as 30 for both the aim and the report.
    return std::round(hud->WindArrow->transform()->localEulerAngles().z);
}

float Autoplayer::TargetScaleSeen() const {
    auto* controller = GamePlayController::instance.get();
    Level* level = controller ? controller->CurrentLevel() : nullptr;
    if (level && level->LevelEnv)
        if (auto* target = level->LevelEnv->GetComponentInChildren<TargetController>())
            return target->TargetScale;
    return kStandardTargetScale;
}

int Autoplayer::HudScore() const {
    OfflineUIController* hud = LadderHud();
    return hud ? static_cast<int>(hud->currentScore) : 0;
}

int Autoplayer::HudRound() const {
    OfflineUIController* hud = LadderHud();
    return hud ? hud->currentRound : 0;
}

void Autoplayer::Finish() {
    OfflineUIController* hud = LadderHud();
    report_.mode = modeName;
    report_.level = MConstants::CurrentLevelNumber;
    report_.total = hud ? hud->currentScore : 0.0f;
    report_.stars = hud ? hud->currentStars : 0;
    report_.isPlayerWin = MConstants::isPlayerWin;
    // startTime_ is still -1 if no GamePlayController was ever seen; the lower bound of 0 keeps
    // that marker out of the subtraction.
    report_.simulatedSeconds = Time::unscaledTime - std::max(startTime_, 0.0f);
    // Set before the callback, so finished() is already true inside it.
    state_ = State::Finished;
    if (onFinished) onFinished(report_);
}

}  // namespace stel
