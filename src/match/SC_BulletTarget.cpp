/*
 * Turns a bullet's strike into a score, marks and a sound, then readies the target for the next
 * shot. OnHit splits on the shooter: a rush bot's score is passed on at once, while another
 * shooter is kept in inputController for the delayed calls ShowHitScore and ResetTarget.
 * ResetTarget also lets go of what FreezeObject held still, and EndCloseUp runs a pending reset
 * early.
 */
#include "match/SC_BulletTarget.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "match/GamePlayController.h"
#include "match/GunHanddle.h"
#include "match/LadderScorePanel.h"
#include "match/MConstants.h"
#include "match/MatchHud.h"
#include "match/MeshBlink.h"
#include "match/MultiPlayerGame.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match/SC_Bullet.h"

namespace stel {

namespace {
constexpr float kScoreDelay = 0.25f;
constexpr float kBreakableReset = 1.5f;
constexpr float kActionCameraReset = 3.0f;
constexpr float kImpactSoundLife = 3.0f;

void EnableBehaviour(Behaviour* b, bool on) {
    if (b) b->SetEnabled(on);
}
}  // namespace

void SC_BulletTarget::Start() {
    if (!meshBlink) meshBlink = GetComponent<MeshBlink>();
    if (!RootObject) RootObject = transform()->root()->gameObject();
}

// Judged by the stored shooter because no bullet is at hand when a reset or freeze runs; false
// while none is stored.
bool SC_BulletTarget::PendingIsRushBot() const {
    return MultiPlayerGame::isRushMode && inputController && inputController->pController &&
           inputController->pController->isAI;
}

void SC_BulletTarget::OnHit(const RaycastHit& hit, SC_Bullet& bullet) {
    bool rushBot = bullet.IsRushBotBullet();
    if (isToDeactive) {
        Break(!rushBot);
    } else if (ActionCamera && !rushBot) {
        ActionCamera->SetActive(true);
        // With closeUpLinger at 2, a strike that lingers resets after 3 + 2 = 5 s, another after 3
        // s.
        const float closeUp = kActionCameraReset + (LingersOn(bullet) ? closeUpLinger : 0.0f);
        Invoke("ResetTarget", closeUp, [this] { ResetTarget(); });
    }
    if (!rushBot && MatchHud::instance) MatchHud::instance->MarkStrike(hit.point);
    if (rushBot) {
        if (bullet.playerContoller) bullet.playerContoller->OnBulletHit(targetScore);
    } else {
        // Stored before the score is scheduled, since ShowHitScore runs 0.25 s later and has only
        // this reference to report to.
        inputController = bullet.playerContoller;
        Invoke("ShowHitScore", kScoreDelay, [this] { ShowHitScore(); });
    }
    if (meshBlink && !isToDeactive) meshBlink->Blink();
    if (!Sounds.empty()) AddAudio(hit.point);
    LeaveMarks(hit, bullet);
}

bool SC_BulletTarget::LingersOn(const SC_Bullet& bullet) const {
    const GamePlayController* controller = GamePlayController::instance.get();
    return closeUpLinger > 0.0f && !bullet.isFastHit && controller &&
           controller->NoOneWaitsAfter(bullet.playerContoller.get());
}

void SC_BulletTarget::Break(bool scheduleReset) {
    SetBroken(true);
    if (scheduleReset) Invoke("ResetTarget", kBreakableReset, [this] { ResetTarget(); });
}

// The collider is switched together with the visible object, so a broken target does not stay
// solid while hidden.
void SC_BulletTarget::SetBroken(bool broken) {
    SetActiveIfAlive(toDeactiveObject, !broken);
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(!broken);
}

void SC_BulletTarget::LeaveMarks(const RaycastHit& hit, SC_Bullet& bullet) {
    // With a null parent the marks stay where they were made in the world; otherwise they move
    // with the target.
    Transform* sticky = ParticleSticky ? transform() : nullptr;
    Vector3 flight = bullet.transform()->forward();
    if (DecayFX) {
        GameObject* hole =
            GameObject::Instantiate(DecayFX.get(), hit.point, Quaternion::LookRotation(flight));
        if (sticky) {
            float s = MConstants::TARGET_SCALE;
            // The hole's z axis lies along the flight, so it is twice as deep as wide: a
            // TARGET_SCALE of 0.5 gives 0.5, 0.5, 1.
            hole->transform()->SetLocalScale({s, s, 2.0f * s});
            hole->transform()->SetParent(sticky);
            hole->name = "FX";
        }
        Destroy(hole, DecayDuration);
    }
    if (ParticleHit) {
        GameObject* impact = GameObject::Instantiate(ParticleHit.get(), hit.point, transform()->rotation());
        // Looking at a point one normal out from the surface turns the effect away from the face
        // that was struck.
        impact->transform()->LookAt(hit.point + hit.normal);
        if (sticky) {
            impact->transform()->SetParent(sticky);
            impact->name = "FX";
        }
        Destroy(impact, 2.0f * ParticleLifeTime);
    }
    if (ParticleFlow) {
        GameObject* flow = GameObject::Instantiate(ParticleFlow.get(), transform()->position(),
                                                   Quaternion::identity(), bullet.transform());
        Destroy(flow, ParticleParticleFlowLifeTime);
    }
}

void SC_BulletTarget::ShowHitScore() {
    if (inputController) inputController->OnBulletHit(targetScore);
}

// Runs from the delayed call or from EndCloseUp. The shooter's gun cameras are turned on before
// the close-up is hidden, and the target is let go last.
void SC_BulletTarget::ResetTarget() {
    bool rushBot = PendingIsRushBot();
    if (inputController && inputController->gunHanddle) inputController->gunHanddle->CamerasActive(true);
    if (!rushBot) SetActiveIfAlive(ActionCamera, false);
    if (isToDeactive) SetBroken(false);
    GamePlayController* controller = GamePlayController::instance.get();
    if (MultiPlayerGame::isSinglePlayer && controller && controller->OfflineUIController)
        controller->OfflineUIController->SetWindValues();
    FreezeObject(false);
}

// Does nothing unless a reset is pending. The pending call is cancelled first, so the reset does
// not run a second time later.
void SC_BulletTarget::EndCloseUp() {
    if (!IsInvoking("ResetTarget")) return;
    CancelInvoke("ResetTarget");
    ResetTarget();
}

void SC_BulletTarget::FreezeObject(bool frozen) {
    if (PendingIsRushBot()) return;
    // Held still while a shot is on its way, then let go to what it was: a thrown bottle flies on, while a
    // creature's part, carried by its walk, stays carried.
    if (auto* body = GetComponentInParent<Rigidbody>()) {
        if (frozen) {
            // Only the first of several freezes records the body's state. A second one would
            // otherwise record the true set by the first, and the release would leave a moving
            // body kinematic.
            if (!kinematicBeforeFreeze_) kinematicBeforeFreeze_ = body->isKinematic;
            body->isKinematic = true;
        } else if (kinematicBeforeFreeze_) {
            body->isKinematic = *kinematicBeforeFreeze_;
            kinematicBeforeFreeze_.reset();
        }
    }
    EnableBehaviour(targetAnimator.get(), !frozen);
    EnableBehaviour(targetAnimatorAditional.get(), !frozen);
    EnableBehaviour(monoBehaviour.get(), !frozen);
}

// The sound gets an object of its own at the strike, so hiding a broken target does not cut it
// off. Sounds must not be empty, which OnHit checks before calling.
void SC_BulletTarget::AddAudio(Vector3 point) {
    GameObject* sound = GameObject::Create("SoundHit");
    sound->transform()->SetPosition(point);
    auto* source = sound->AddComponent<AudioSource>();
    source->clip = Sounds[Random::Range(0, static_cast<int>(Sounds.size()))];
    source->playOnAwake = false;
    source->Play();
    Destroy(sound, kImpactSoundLife);
}

}  // namespace stel
