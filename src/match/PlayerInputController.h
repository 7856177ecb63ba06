#pragma once
// One shooter's turns, input, shot and score reports, and its remote calls.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "services/net/NetworkCallbackBehaviour.h"

namespace stel {

class PlayerController;
class GunHanddle;
class FPSController;
class Gun;
class DummyGunController;
class MonoBehaviour;
struct NetMessageInfo;
struct ShooterControls;

class PlayerInputController : public NetworkCallbackBehaviour {
public:
    Ref<PlayerController> pController;
    bool isPlayerTurn = false;
    bool isShotTaken = false;
    int32_t characterId = 0;
    Ref<GameObject> fpsSceneObject;
    Ref<GameObject> tpsSceneObject;
    Ref<GunHanddle> gunHanddle;
    Ref<FPSController> FPSmotor;
    std::vector<Ref<DummyGunController>> dummyGuns;  // the third-person rifles; one is shown
    Ref<DummyGunController> dummyGunController;
    int32_t round = 0;
    Ref<GameObject> targetBlocker;
    int32_t attackedPower = 0;
    int32_t mSlapId = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void PlayerTurn(bool isTurn);
    void OnTakeShot();
    void OnBulletHit(int32_t targetScore);
    void NextTurn();
    void SetInitialData(int32_t mId, int32_t power, float maxhealth, const std::string& countryCode,
                        int32_t awatarPlayerId, int32_t characterId);
    void SendPrivateMessage(int32_t msgId, bool isTextMsg);
    void ShowHitReaction() {}
    void ShowLastAnimation(bool) {}

    // Lowers a raised scope without firing, and turns the view back to the target.
    void CancelAim();
    // The rifle the weapon holder has active; null when there is none.
    Gun* CurrentGun() const;
    bool IsMineAndHuman() const;
    // A human shooter played on another client: that client judges its shots and publishes the scores.
    bool IsRemoteHuman() const;

private:
    void RegisterRemoteCalls();
    void RPCTakeShot(Vector3 fPoint, Quaternion fRoation, const NetMessageInfo& info);
    void RPCShotScore(int32_t targetScore, const NetMessageInfo& info);
    // The call came from the client that owns this shooter, as the server stamped it.
    bool SentByOwner(const NetMessageInfo& info) const;
    // Adds a judged shot to this shooter's total and HUD, and asks for the next turn a second later.
    void CountShot(int32_t targetScore);
    void ReadyForNextShot();
    void RPCInitData(int32_t myId, int32_t power, int32_t maxhealth, const std::string& countryCode,
                     int32_t awatarPlayerId, int32_t characterId);
    void RPCPrivateMessage(int32_t msgId, bool isTextMsg);
    bool CanAim() const;
    void StopLooking();
    void Look(const ShooterControls& in);
    void Fire(const ShooterControls& in);
    void ZoomAndKeys(const ShooterControls& in);
    void ShowRig();
    // A remote human stands at the rival's firing line here, as the bot would: each client sees its own
    // player at the player's line and the rival beside it.
    void TakeRivalSeat();
    void HideTutorials();
    // On the first ladder level "Tap and hold to aim" gives way to "Release to shoot" while Fire is held.
    void StepTutorial(bool fireHeld);

    // From where its owner placed this shooter to where it stands here: its replayed shots move with it.
    Vector3 seatShift_;
};

}  // namespace stel
