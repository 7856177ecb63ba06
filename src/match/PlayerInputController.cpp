/*
 * Runs one shooter through its turns, from the controls to the counted score. Update reads the
 * controls of the local human and passes them to the view, the trigger and the zoom; PlayerTurn
 * opens the aim, and a released shot closes it until ReadyForNextShot or the next turn. In a match
 * of two, the owner's client announces the shot with RPCTakeShot, judges the hit in OnBulletHit
 * and sends the score with RPCShotScore, while the other client replays the flight and counts what
 * it is told. A bot's shots are counted where its bullet lands, without a score call. CountShot is
 * where both paths meet, and it leads to NextTurn.
 */
#include "match/PlayerInputController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "match/DummyGunController.h"
#include "match/FPSController.h"
#include "match/GamePlayController.h"
#include "match/Gun.h"
#include "match/GunHanddle.h"
#include "match/Level.h"
#include "match/LadderScorePanel.h"
#include "match/Level.h"
#include "match/MConstants.h"
#include "match/MatchControls.h"
#include "match/MatchHud.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerCreator.h"
#include "match/PlayerPanel.h"
#include "match/VersusScorePanel.h"
#include "services/net/NetConvert.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkView.h"

namespace stel {

namespace {
GamePlayController* Controller() {
    return GamePlayController::instance.get();
}
// What is left when neither flag is set. A rush also has two shooters, but no turns to announce.
bool IsVersus() {
    return !MultiPlayerGame::isSinglePlayer && !MultiPlayerGame::isRushMode;
}
}  // namespace

void PlayerInputController::Awake() {
    if (!FPSmotor) FPSmotor = GetComponentInChildren<FPSController>(true);
    if (!gunHanddle) gunHanddle = GetComponentInChildren<GunHanddle>(true);
    // All rifles are hidden first, so that just the drawn one shows, whatever the template had
    // active. The draw is not sent, so two clients may show different rifles for the same shooter.
    for (auto& gun : dummyGuns)
        if (gun) gun->gameObject()->SetActive(false);
    if (!dummyGuns.empty()) {
        dummyGunController = dummyGuns[Random::Range(0, static_cast<int>(dummyGuns.size()))];
        if (dummyGunController) dummyGunController->gameObject()->SetActive(true);
    }
    // Done in Awake, ahead of Start, so that the handlers stand before the first remote call for
    // this shooter is handled.
    RegisterRemoteCalls();
}

// Ties each call's name to its handler. Arguments are unpacked by position, so the order and types
// here must match the list the sender passes to RPC; a change on one side needs the same on the
// other. RPCTakeShot and RPCShotScore test the sender themselves, the other two are tested here.
void PlayerInputController::RegisterRemoteCalls() {
    NetworkView* view = networkView();
    if (!view) return;
    view->RegisterRpc("RPCTakeShot", [this](const NetArgs& a, const NetMessageInfo& info) {
        RPCTakeShot(ArgAs<Vector3>(a, 0), ArgAs<Quaternion>(a, 1), info);
    });
    view->RegisterRpc("RPCShotScore", [this](const NetArgs& a, const NetMessageInfo& info) {
        RPCShotScore(ArgAs<int32_t>(a, 0), info);
    });
    view->RegisterRpc("RPCInitData", [this](const NetArgs& a, const NetMessageInfo& info) {
        if (!SentByOwner(info)) return;  // only a shooter's owner says who it is
        RPCInitData(ArgAs<int32_t>(a, 0), ArgAs<int32_t>(a, 1), ArgAs<int32_t>(a, 2),
                    ArgAs<std::string>(a, 3), ArgAs<int32_t>(a, 4), ArgAs<int32_t>(a, 5));
    });
    view->RegisterRpc("RPCPrivateMessage", [this](const NetArgs& a, const NetMessageInfo& info) {
        if (!SentByOwner(info)) return;
        RPCPrivateMessage(ArgAs<int32_t>(a, 0), ArgAs<bool>(a, 1));
    });
    // The received position is read and dropped: reading keeps the stream in step with what was
    // written, and applying it would pull a remote human off the seat that TakeRivalSeat gave it.
    view->SetSerializer([this](NetStream& stream, const NetMessageInfo&) {
        if (stream.isWriting())
            stream.SendNext(transform()->position());
        else
            stream.ReceiveNext<Vector3>();  // receivers keep their own copy where it was created
    });
}

void PlayerInputController::Start() {
    GamePlayController* controller = Controller();
    if (controller) controller->playerControllersList.push_back(this);
    pController = GetComponent<PlayerController>();
    // A rush has no turn starts to set the bot firing, so it begins here; in the other modes
    // PlayerTurn does it.
    if (MultiPlayerGame::isRushMode && pController->isAI && dummyGunController)
        dummyGunController->StartFireDummy();
    if (!controller) return;
    if (IsRemoteHuman()) TakeRivalSeat();
    // Either a bot or a remote human: whoever is not the local player is the opponent on this
    // client.
    if (!IsMineAndHuman()) {
        controller->OpponentPlayer = this;
    } else if (gunHanddle && MatchHud::instance) {
        // The HUD has one scope picture, so only the local player's rifles are tied to it.
        for (auto& gun : gunHanddle->Guns)
            if (gun) gun->scope = MatchHud::instance->scope;
    }
}

// Moves a remote human to the opponent's line and remembers by how much. If its owner placed it at
// x = 0 and the seat is at x = 2, the shift is 2, and a bullet that left at x = 0.5 is replayed
// from x = 2.5. The shift has to be taken before the move, or it would be zero.
void PlayerInputController::TakeRivalSeat() {
    const Level* level = Controller() ? Controller()->CurrentLevel() : nullptr;
    if (!level || !level->opponentSpawnPoint) return;
    const Vector3 seat = level->opponentSpawnPoint->position();
    seatShift_ = seat - transform()->position();
    transform()->SetPosition(seat);
    targetBlocker = level->OpponentTargetBlocker;
}

// Undoes the entry made in Start, and sweeps out empty references on the way.
void PlayerInputController::OnDestroy() {
    if (GamePlayController* controller = Controller()) {
        auto& list = controller->playerControllersList;
        list.erase(
            std::remove_if(list.begin(), list.end(), [this](const auto& r) { return !r || r == this; }),
            list.end());
    }
}

// A shooter without a network view counts as this client's own. pController stays empty until
// Start or the initial data fills it, so the component is looked up when asked earlier.
bool PlayerInputController::IsMineAndHuman() const {
    NetworkView* view = networkView();
    bool mine = !view || view->IsMine();
    bool bot = pController ? pController->isAI : GetComponent<PlayerController>()->isAI;
    return mine && !bot;
}

// Not the opposite of IsMineAndHuman: a bot is neither, and nor is a shooter without a view.
bool PlayerInputController::IsRemoteHuman() const {
    NetworkView* view = networkView();
    bool bot = pController ? pController->isAI : GetComponent<PlayerController>()->isAI;
    return view && !view->IsMine() && !bot;
}

// False without a view, so a call that cannot be matched to an owner is ignored.
bool PlayerInputController::SentByOwner(const NetMessageInfo& info) const {
    NetworkView* view = networkView();
    return view && info.senderActor == view->ownerActorNr();
}

Gun* PlayerInputController::CurrentGun() const {
    return gunHanddle ? gunHanddle->CurrentGun.get() : nullptr;
}

bool PlayerInputController::CanAim() const {
    const bool paused = MatchHud::instance && MatchHud::instance->gamepaused;
    return IsMineAndHuman() && isPlayerTurn && !isShotTaken && !MConstants::isGameOver && !paused;
}

void PlayerInputController::Update() {
    GamePlayController* controller = Controller();
    // Bots and remote humans never read the local controls; their look input is kept at zero.
    if (!controller || !IsMineAndHuman()) return StopLooking();
    const ShooterControls in = controller->Controls().Read(*this);
    // Pressing Fire out of turn brings up the notice that the rival is shooting; pressing it in
    // turn takes the notice away.
    if (!MultiPlayerGame::isSinglePlayer && in.fireDown)
        SetActiveIfAlive(controller->rivalTurnMessgae, !isPlayerTurn);
    // Given up whenever it comes: the pause panel that asks for it also stops the aiming.
    if (in.cancel) CancelAim();
    if (!CanAim()) return StopLooking();
    Look(in);
    Fire(in);
    ZoomAndKeys(in);
}

// The motor's look values stay as last written, so they are zeroed whenever aiming stops.
void PlayerInputController::StopLooking() {
    if (FPSmotor) FPSmotor->mouseDirection_x = FPSmotor->mouseDirection_y = 0.0f;
}

// Sliding onto CANCEL drags the view away with it: the aim given up, the view is back on the target.
void PlayerInputController::CancelAim() {
    if (Gun* gun = CurrentGun()) gun->CancelShooting();
    if (FPSmotor) FPSmotor->Recentre();
}

void PlayerInputController::Look(const ShooterControls& in) {
    if (!FPSmotor) return;
    // The controls bring either a whole view to hold or a movement to add. For a held view the
    // movement is zeroed first, so that the two do not add up.
    if (in.view) {
        StopLooking();
        FPSmotor->HoldView(*in.view);
    } else {
        FPSmotor->mouseDirection_x = in.look.x * MatchHud::sensitivity;
        FPSmotor->mouseDirection_y = in.look.y * MatchHud::sensitivity;
    }
    FPSmotor->Move({in.move.x, 0.0f, in.move.y});
    FPSmotor->Jump(in.jump);
    FPSmotor->breathHolderValtarget = in.holdBreath ? 0.0f : 1.0f;
}

// Handles press, hold and release in that order. Update calls it only while CanAim holds, so a
// shot still in flight cannot be followed by another.
void PlayerInputController::Fire(const ShooterControls& in) {
    if (!gunHanddle) return;
    if (in.fireDown) {
        gunHanddle->Reload();
        StepTutorial(true);
    }
    Gun* gun = CurrentGun();
    // Held: once the raise is done, the scope comes up.
    if (gun && in.fireHeld && gun->IsRaised() && !gun->Zooming) gunHanddle->Zoom();
    if (!in.fireUp) return;
    // Released too early: the scope is lowered and the first prompt returns. isShotTaken stays
    // false, so the turn is not spent and the player can press again.
    if (!gun || isShotTaken || !gun->isGunReadyToShoot) {
        if (gun) gun->CancelShooting();
        StepTutorial(false);
        return;
    }
    // Set before the shot goes out, which closes CanAim from the next frame on.
    isShotTaken = true;
    // Single player fires on the spot, and a rush fires and also tells the match controller. In
    // versus nothing is fired here: the rifle shoots when RPCTakeShot comes back, so both clients
    // start from the same call.
    if (MultiPlayerGame::isSinglePlayer) {
        gunHanddle->Shoot();
    } else if (MultiPlayerGame::isRushMode) {
        gunHanddle->Shoot();
        if (Controller()) Controller()->OnTap();
    } else if (Controller()) {
        Controller()->OnTap();
    }
    if (MultiPlayerGame::isSinglePlayer && MConstants::CurrentLevelNumber == 1) HideTutorials();
}

void PlayerInputController::HideTutorials() {
    if (!Controller()) return;
    SetActiveIfAlive(Controller()->tapTutorial, false);
    SetActiveIfAlive(Controller()->shootTutorial, false);
}

// Shows one prompt and hides the other: true for the release prompt, false for the tap prompt. It
// only swaps prompts already on show, so once HideTutorials has run it does nothing.
void PlayerInputController::StepTutorial(bool fireHeld) {
    GamePlayController* controller = Controller();
    if (!controller || !MultiPlayerGame::isSinglePlayer || MConstants::CurrentLevelNumber != 1) return;
    auto shown = [](const Ref<GameObject>& prompt) { return prompt && prompt->activeSelf(); };
    if (!shown(controller->tapTutorial) && !shown(controller->shootTutorial))
        return;  // the first shot is gone
    SetActiveIfAlive(controller->tapTutorial, !fireHeld);
    SetActiveIfAlive(controller->shootTutorial, fireHeld);
}

// The checks do not exclude one another, so several keys can act in one frame. A zoom step of 0
// and a zero offset mean no input.
void PlayerInputController::ZoomAndKeys(const ShooterControls& in) {
    if (!gunHanddle) return;
    if (in.zoom) gunHanddle->Zoom();
    if (in.zoomStep != 0) gunHanddle->ZoomAdjust(in.zoomStep);
    if (in.reload) gunHanddle->Reload();
    if (in.switchGun) gunHanddle->SwitchGun();
    if (in.sightOffset != Vector2::zero()) gunHanddle->OffsetAdjust(in.sightOffset);
}

// Opens or closes the aim. In versus, false leaves isPlayerTurn false and isShotTaken true,
// screens the target and hides both rigs. In a rush, false has the same effect as true: aim open,
// target clear, rig shown.
void PlayerInputController::PlayerTurn(bool isTurn) {
    isPlayerTurn = isTurn || MultiPlayerGame::isRushMode;
    isShotTaken = !isPlayerTurn;
    if (isPlayerTurn && FPSmotor) FPSmotor->Recentre();
    // In a rush both shoot at once: neither target is screened.
    SetActiveIfAlive(targetBlocker, !isPlayerTurn);
    if (!MultiPlayerGame::isRushMode) {
        if (!isTurn) {
            SetActiveIfAlive(fpsSceneObject, false);
            SetActiveIfAlive(tpsSceneObject, false);
            return;
        }
        // Counts this shooter's own turns; a rush leaves it alone.
        ++round;
        if (pController->isAI && dummyGunController) dummyGunController->StartFireDummy();
        // Each client names the turn from where its player sits: a remote human's turn is the rival's.
        if (IsVersus() && MatchHud::instance) MatchHud::instance->ShowRoundStartingInfo(IsMineAndHuman());
    }
    ShowRig();
}

// The local human is seen through the first-person rig; a bot or a remote human is seen from
// outside.
void PlayerInputController::ShowRig() {
    bool firstPerson = IsMineAndHuman();
    SetActiveIfAlive(fpsSceneObject, firstPerson);
    SetActiveIfAlive(tpsSceneObject, !firstPerson);
}

// The shot call carries the bullet's own start and heading, so every client flies the same bullet.
void PlayerInputController::OnTakeShot() {
    Gun* gun = CurrentGun();
    if (!gun || !networkView()) return;
    const BulletPose pose = gun->AimedBulletPose();
    // Sent to everyone, the sender included, whose own rifle is fired by the same call in
    // RPCTakeShot.
    networkView()->RPC(
        "RPCTakeShot", RpcTarget::AllViaServer,
        {ToNet(pose.position), ToNet(pose.rotation), ToNet(pose.rotation * Vector3::forward())});
}

void PlayerInputController::RPCTakeShot(Vector3 fPoint, Quaternion fRoation, const NetMessageInfo& info) {
    if (!SentByOwner(info)) return;
    // The match controller hears of a bot's shot too, before the bot is turned away below; this
    // call flies no bullet for a bot.
    if (Controller()) Controller()->OnShotTaken(this);
    if (!pController || pController->isAI) return;
    if (IsMineAndHuman()) {
        if (Gun* gun = CurrentGun()) gun->ShootFrom({fPoint, fRoation});
    } else if (dummyGunController) {
        // Seen here from the rifle at the rival's line, which is the one on show.
        dummyGunController->FireBullet(fPoint + seatShift_, fRoation);
    }
}

// Takes the score of a bullet that has landed. Single player counts it and is ready again at once,
// with no turn to hand over. In a match of two the score goes to CountShot, unless the game has
// ended meanwhile or the bullet is a replay.
void PlayerInputController::OnBulletHit(int32_t targetScore) {
    GamePlayController* controller = Controller();
    if (MultiPlayerGame::isSinglePlayer) {
        if (controller) controller->onShotCounted.Invoke(*this, targetScore);
        if (controller && controller->OfflineUIController)
            controller->OfflineUIController->OnTargetHit(targetScore);
        ReadyForNextShot();
        return;
    }
    if (MConstants::isGameOver) return;
    if (IsRemoteHuman()) return;  // the replayed bullet only shows the flight; its shooter's client scores it
    CountShot(targetScore);
    // Only a human's score is published, and only online. It goes to the others alone, because
    // this client has just counted it and would count it twice.
    if (IsMineAndHuman() && !NetworkClient::Instance().OfflineMode() && networkView())
        networkView()->RPC("RPCShotScore", RpcTarget::Others, {targetScore});
}

// Counts a score judged elsewhere, provided that the shooter is a remote human here, the owner
// sent it and the game still runs. The level then has to allow that score, so an impossible one
// changes neither total nor turn.
void PlayerInputController::RPCShotScore(int32_t targetScore, const NetMessageInfo& info) {
    if (!IsRemoteHuman() || !SentByOwner(info) || MConstants::isGameOver) return;
    GamePlayController* controller = Controller();
    const Level* level = controller ? controller->CurrentLevel() : nullptr;
    if (!level || !level->CanScore(targetScore)) {
        Debug::LogWarning("A rival's shot score no shot at this level can make was ignored: " +
                          std::to_string(targetScore));
        return;
    }
    // No null test is needed: a level was found, and it can only come from a controller.
    controller->OnRemoteScoreKnown();
    CountShot(targetScore);
}

void PlayerInputController::CountShot(int32_t targetScore) {
    GamePlayController* controller = Controller();
    // Listeners are told before OnHitTarget runs, so a total they read does not yet hold this
    // shot.
    if (controller) controller->onShotCounted.Invoke(*this, targetScore);
    pController->OnHitTarget(targetScore);
    if (controller && controller->onlineUIController)
        controller->onlineUIController->OnTargetHit(targetScore, !pController->isAI);
    // The second's wait runs on each client that counts the shot: the owner's, and the rival's
    // once the score arrives.
    Invoke("NextTurn", 1.0f, [this] { NextTurn(); });
}

// A rush has no hand-over, so the same shooter simply gets its aim back. Otherwise isShotTaken
// stays true until PlayerTurn opens the next turn.
void PlayerInputController::NextTurn() {
    if (MultiPlayerGame::isRushMode) {
        ReadyForNextShot();
        return;
    }
    if (Controller()) Controller()->NextPlayerTurn();
}

// Each shot is aimed afresh from the target, not from wherever the last one left the view.
void PlayerInputController::ReadyForNextShot() {
    isShotTaken = false;
    if (FPSmotor) FPSmotor->Recentre();
}

// Sets the data here and sends the same to the other clients. It may run right after the spawn,
// before Start, and therefore fetches pController itself. The total travels as a whole number:
// 87.5 here arrives as 87.
void PlayerInputController::SetInitialData(int32_t mId, int32_t power, float maxhealth,
                                           const std::string& countryCode, int32_t awatarPlayerId,
                                           int32_t charId) {
    characterId = charId;
    if (!pController) pController = GetComponent<PlayerController>();
    pController->InitData(mId, power, maxhealth, countryCode, awatarPlayerId);
    if (networkView())
        networkView()->RPC(
            "RPCInitData", RpcTarget::Others,
            {mId, power, static_cast<int32_t>(maxhealth), countryCode, awatarPlayerId, charId});
}

// The receiving half of SetInitialData. It sends nothing on, or the clients would answer each
// other without end.
void PlayerInputController::RPCInitData(int32_t myId, int32_t power, int32_t maxhealth,
                                        const std::string& countryCode, int32_t awatarPlayerId,
                                        int32_t charId) {
    characterId = charId;
    if (!pController) pController = GetComponent<PlayerController>();
    pController->InitData(myId, power, static_cast<float>(maxhealth), countryCode, awatarPlayerId);
}

void PlayerInputController::SendPrivateMessage(int32_t msgId, bool isTextMsg) {
    // Goes to the sender as well, so both clients show the message through RPCPrivateMessage.
    if (networkView()) networkView()->RPC("RPCPrivateMessage", RpcTarget::AllViaServer, {msgId, isTextMsg});
}

void PlayerInputController::RPCPrivateMessage(int32_t msgId, bool isTextMsg) {
    // A message that comes before the controller or its panel is set is dropped, not kept for
    // later.
    if (pController && pController->uIController)
        pController->uIController->ShowPrivateMessage(msgId, isTextMsg);
}

}  // namespace stel
