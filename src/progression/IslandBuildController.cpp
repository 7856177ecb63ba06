/*
 * Turns a held button into gold spent and an object revealed, and moves the view along the
 * islands. FindIsland has the islands check themselves and takes the first unfinished one. A press
 * then drains goldAmmount in Update while the object's own state carries the reveal, started and
 * stopped a second behind the coins. Islands call back through SetCurrentObject and
 * OnIslandCompleted, which end the press for the island on view. The profile's gold is untouched
 * until KeepGold settles the difference, so leaving, pausing and quitting all go through it.
 */
#include "progression/IslandBuildController.h"

#include <algorithm>
#include <cmath>

#include "ads/AdsManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "match/MConstants.h"
#include "profile/PlayerDataController.h"
#include "progression/Island.h"
#include "progression/IslandObjectToReveal.h"

namespace stel {

namespace {
constexpr int kMenuSceneIndex = 1;
constexpr int kMatchSceneIndex = 2;
constexpr float kRevealDelay = 1.0f;      // the reveal follows the coins by a second
constexpr float kNextIslandDelay = 5.0f;  // the banner and confetti of a finished island stay this long

IslandObjectToReveal* CurrentObject(const Ref<Island>& island) {
    return island ? island->currentIslandObject.get() : nullptr;
}
}  // namespace

void IslandBuildController::Awake() {
    Instance = this;
}

void IslandBuildController::OnDestroy() {
    // When scenes overlap, a newer controller may already have set Instance in its Awake, and the
    // end of the old one must not clear it.
    if (Instance.get() == this) Instance = nullptr;
}

void IslandBuildController::OnEnable() {
    const bool fromMatch = MConstants::isGamePlay;
    SetActiveIfAlive(btnExitGamePlay, fromMatch);
    SetActiveIfAlive(BtnMainMenuGamePlay, fromMatch);
    SetActiveIfAlive(btnExitMainMenu, !fromMatch);
    SetActiveIfAlive(btnMainMenu, !fromMatch);
}

void IslandBuildController::Start() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    goldAmmount = lastGold = store ? static_cast<float>(store->playerData.PlayerGold) : kGoldWithoutProfile;
    ShowGold();
    // A first setting by gold alone. FindIsland must come after it, because it hides both buttons
    // when no island is left to build.
    SetActiveIfAlive(btnFreeGold, goldAmmount <= 0.0f);
    SetActiveIfAlive(btnBuild, goldAmmount > 0.0f);
    FindIsland();
    SetActiveIfAlive(tutorialAnim, true);
    SetActiveIfAlive(confettiObject, false);
    if (AdsManager::instance) AdsManager::instance->RemoveBanner();
    QualitySettings::SetQualityLevel(5);
}

void IslandBuildController::ShowGold() {
    // lastGold is the full mark of the bar: 300 left of 500 fills 0.6. The test keeps a start
    // without gold from dividing by zero.
    if (fillImage) fillImage->SetFillAmount(lastGold > 0.0f ? goldAmmount / lastGold : 0.0f);
    SetTextIfAlive(goldText, std::to_string(static_cast<int>(goldAmmount)));
}

void IslandBuildController::FindIsland() {
    // While this is null, the SetCurrentObject calls islands make during their check return at
    // once, so no object is started before an island has been chosen.
    currentIsland = nullptr;
    // Every island is checked, so the locked ones after the first unfinished one darken too.
    for (std::size_t i = 0; i < islandsList.size(); ++i) {
        Island* island = islandsList[i].get();
        // currentIsland is tested last so that CheckCompleted still runs once one is chosen. With
        // islands finished, unfinished and locked, currentItem ends as 1; with all of them
        // finished it keeps its old value.
        if (!island || island->CheckCompleted() || currentIsland) continue;
        currentIsland = island;
        currentItem = static_cast<int>(i);
    }
    SetActiveIfAlive(confettiObject, false);
    if (!currentIsland) {
        SetActiveIfAlive(BuildComplete, true);
        SetActiveIfAlive(btnBuild, false);
        SetActiveIfAlive(btnFreeGold, false);
        SetActiveIfAlive(btnPrev, currentItem != 0);
        SetActiveIfAlive(percentageObject, false);
        return;
    }
    SetCurrentObject(currentIsland.get(), true);
    // The first search places the view on its island at once; later ones slide there.
    if (isStart) {
        isStart = false;
        if (targetMain) targetMain->SetPosition({currentIsland->positionValueX, 0.0f, 0.0f});
        PlacePercentageLabel();
    } else {
        MoveTo(currentIsland->positionValueX);
    }
    OnCurrentIslandSellected();
    if (IslandObjectToReveal* object = CurrentObject(currentIsland)) ShowPercentage(*object);
}

void IslandBuildController::SetCurrentObject(Island* pIsland, bool isOnStart) {
    // An island can report while another is on view. The lines below work on currentIsland, so
    // without this test they would restart the wrong object.
    if (!pIsland || pIsland != currentIsland.get()) return;
    PlacePercentageLabel();
    if (IslandObjectToReveal* object = CurrentObject(currentIsland); object && !isOnStart) {
        object->SetState(STATE::FROM_ZERO);
        if (audioSource) audioSource->Play();
    }
    // Ends the hold when one object gives way to the next, so no gold drains into the new one
    // until the player presses again.
    OnBuildUp();
}

// Reads the flags CheckCompleted left on the island, so the islands must have been checked first.
// An open, unfinished island offers btnBuild while there is gold and btnFreeGold at 0; a locked or
// finished one offers neither.
void IslandBuildController::OnCurrentIslandSellected() {
    Island* island = currentIsland.get();
    const bool complete = island && island->isIslandCompleted;
    SetActiveIfAlive(BuildComplete, complete);
    const bool open = island && island->canBuild;
    SetActiveIfAlive(btnBuild, open && goldAmmount > 0.0f && !complete);
    SetActiveIfAlive(btnFreeGold, open && goldAmmount <= 0.0f && !complete);
    SetActiveIfAlive(percentageObject, open && !complete);
    if (island) SetTextIfAlive(islandTitle, island->Title());
    SetActiveIfAlive(lockedNotice, island && !open);
    if (island && island->previousIsland)
        SetTextIfAlive(lockedText, "Finish " + island->previousIsland->Title() + " to build here");
    if (bgAnimator) bgAnimator->SetInteger("State", currentItem % 2);
    SetActiveIfAlive(btnPrev, currentItem != 0);
    SetActiveIfAlive(btnNext, currentItem != static_cast<int>(islandsList.size()) - 1);
}

void IslandBuildController::OnIslandSelected(int next) {
    if (islandsList.empty()) return;
    // At either end of the list the clamp keeps the step from leaving it: with four islands, a
    // step of 1 from item 3 stays at 3.
    currentItem = std::clamp(currentItem + next, 0, static_cast<int>(islandsList.size()) - 1);
    if (particle3d) particle3d->Stop();
    SetActiveIfAlive(highlighterImage, false);
    consumeCoins = false;
    CancelInvoke("SetStopVyWait");
    // Must run before currentIsland changes, since it idles that island's current object; later it
    // would look at the new island and leave the old object in BUILD.
    SetStopVyWait();
    currentIsland = islandsList[static_cast<std::size_t>(currentItem)];
    OnCurrentIslandSellected();
    MoveTo(currentIsland ? currentIsland->positionValueX : 0.0f);
    if (IslandObjectToReveal* object = CurrentObject(currentIsland)) ShowPercentage(*object);
}

void IslandBuildController::MoveTo(float x) {
    if (!targetMain) return;
    moving_ = true;
    moveFrom_ = targetMain->position();
    moveTo_ = x;
    moveTime_ = 0.0f;
}

void IslandBuildController::OnBuildDown() {
    isDown = true;
    SetActiveIfAlive(tutorialAnim, false);
    SetActiveIfAlive(highlighterImage, true);
    // A stop still waiting from a release less than a second ago would otherwise cut this new
    // press short.
    CancelInvoke("SetStopVyWait");
    IslandObjectToReveal* object = CurrentObject(currentIsland);
    if (!object || !currentIsland->canBuild || goldAmmount <= 0.0f) return;
    consumeCoins = true;
    if (particle3d) {
        particle3d->attractor = coinTarget;
        particle3d->Play();
    }
    // The press may be over or another object current when the delay ends, so the object is
    // remembered here and compared then.
    Ref<IslandObjectToReveal> building = object;
    Invoke("StartReveal", kRevealDelay, [this, building] {
        if (isDown && building && building == CurrentObject(currentIsland)) building->SetState(STATE::BUILD);
    });
}

void IslandBuildController::OnBuildUp() {
    if (particle3d) particle3d->Stop();
    SetActiveIfAlive(highlighterImage, false);
    consumeCoins = false;
    Invoke("SetStopVyWait", kRevealDelay, [this] { SetStopVyWait(); });
}

void IslandBuildController::SetStopVyWait() {
    // isDown falls here, a second after the release, and not in OnBuildUp. A press of 0.2 seconds
    // thus still passes the test in StartReveal at 1.0 and builds until 1.2, as long as its coins
    // flowed.
    isDown = false;
    if (IslandObjectToReveal* object = CurrentObject(currentIsland);
        object && object->currentState == STATE::BUILD)
        object->SetState(STATE::IDLE);
}

void IslandBuildController::Update() {
    // The back key leaves the way the player came, as the exit button beside it does.
    if (Input::GetKeyDown(KeyCode::Escape)) MConstants::isGamePlay ? OnExitBtnGamePlay() : OnExitBtn();
    // Stands ahead of the return below because gold drains mostly while the view is at rest.
    if (consumeCoins) ConsumeCoins(Time::deltaTime);
    if (!moving_ || !targetMain) return;
    moveTime_ += Time::deltaTime * speed;
    // Squaring the time makes the slide start gently: at moveTime_ 0.5 it has covered 0.25 of the
    // way. The cap stops a long frame from overshooting.
    const float f = std::min(moveTime_ * moveTime_, 1.0f);
    const Vector3 to{moveTo_, 0.0f, 0.0f};
    targetMain->SetPosition(moveFrom_ + (to - moveFrom_) * f);
    if (moveTime_ < 1.0f) return;
    moving_ = false;
    targetMain->SetPosition(to);
    PlacePercentageLabel();
}

void IslandBuildController::LateUpdate() {
    // Runs after Update has moved the view, so the label and the coin target don't trail it by a
    // frame.
    PlacePercentageLabel();
}

void IslandBuildController::ConsumeCoins(float dt) {
    // With the default rates this takes 10 * 0.75 = 7.5 gold a second. The floor at 0 keeps the
    // last frame from overdrawing.
    goldAmmount = std::max(goldAmmount - decrementRate * dt * OverAllSpeedFactor, 0.0f);
    if (goldAmmount <= 0.0f) {
        OnBuildUp();
        SetActiveIfAlive(btnFreeGold, true);
        SetActiveIfAlive(btnBuild, false);
        SetActiveIfAlive(highlighterImage, false);
    }
    ShowGold();
}

void IslandBuildController::ShowPercentage(const IslandObjectToReveal& object) {
    if (&object != CurrentObject(currentIsland)) return;
    SetTextIfAlive(percentageTex, std::to_string(std::clamp(object.Percentage(), 0, 100)) + "%");
}

// The label and the coins' target hang over the object being built, wherever the view has moved it.
void IslandBuildController::PlacePercentageLabel() {
    IslandObjectToReveal* object = CurrentObject(currentIsland);
    if (!object) return;
    if (percentageObject)
        PlaceOver(percentageObject->GetComponent<RectTransform>(), object->percentagePoint.get());
    PlaceOver(coinTarget.get(), object->endTransform.get());
}

void IslandBuildController::PlaceOver(RectTransform* mark, const Transform* world) {
    Camera* camera = Camera::main();
    Canvas* canvas = mark ? mark->rootCanvas() : nullptr;
    if (!camera || !canvas || !world) return;
    // The world point goes through screen pixels to canvas units, because the mark is placed in
    // its root canvas and not in the scene.
    const Vector3 screen = camera->WorldToScreenPoint(world->position());
    mark->MoveCentreTo(canvas->ScreenToCanvas({screen.x, screen.y}));
}

void IslandBuildController::OnObjectBuilt() {
    KeepGold();
}

void IslandBuildController::OnIslandCompleted() {
    SetStopVyWait();
    OnBuildUp();
    SetActiveIfAlive(BuildComplete, true);
    SetActiveIfAlive(confettiObject, true);
    SetActiveIfAlive(btnBuild, false);
    SetActiveIfAlive(btnFreeGold, false);
    Invoke("FindIsland", kNextIslandDelay, [this] { FindIsland(); });
    if (LumenAnalyticsScript::instance && currentIsland)
        LumenAnalyticsScript::instance->AddQuantaEvent(currentIsland->islandName + "CMP");
}

void IslandBuildController::OnGetFreeGold() {
    if (!AdsManager::instance || !AdsManager::instance->isAdReady()) {
        SetActiveIfAlive(noVideoPopup, true);
        return;
    }
    // The video can outlast the scene, so the callback holds a Ref and tests it before use.
    AdsManager::instance->ShowRewardBasedVideo([self = Ref<IslandBuildController>(this)](bool success) {
        if (self && success) self->OnFreeGoldWatched();
    });
}

void IslandBuildController::OnFreeGoldWatched() {
    goldAmmount += static_cast<float>(freeGoldToAd);
    // The new total becomes the full mark, so the bar starts full again.
    lastGold = goldAmmount;
    ShowGold();
    SetActiveIfAlive(btnFreeGold, false);
    SetActiveIfAlive(btnBuild, true);
    if (LumenAnalyticsScript::instance) LumenAnalyticsScript::instance->AddQuantaEvent("RD_COINBUILD");
}

void IslandBuildController::KeepGold() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    // Settles by difference, so gold already written isn't charged again. With 200 in the profile,
    // all of it spent here and 500 earned from a video, goldAmmount is 500, spent is -300 and the
    // profile gains 300. The cast drops fractions: 120.5 left counts as 120.
    const int64_t spent = store->playerData.PlayerGold - static_cast<int64_t>(goldAmmount);
    if (spent != 0) store->AddGold(-spent, "island building");
}

void IslandBuildController::Leave(int sceneIndex) {
    KeepProgressAndGold();
    SceneManager::LoadSceneAsync(sceneIndex);
}

void IslandBuildController::OnExitBtn() {
    Leave(kMenuSceneIndex);
}

void IslandBuildController::OnExitBtnGamePlay() {
    Leave(kMatchSceneIndex);
}

// The gold spent and the progress it bought are kept together, so leaving mid-build loses neither.
void IslandBuildController::KeepProgressAndGold() {
    // The object being built goes idle before the store is saved, so the save doesn't fall in the
    // middle of a reveal.
    SetStopVyWait();
    PlayerPrefs::Save();
    KeepGold();
}

void IslandBuildController::OnApplicationQuit() {
    KeepProgressAndGold();
}

void IslandBuildController::OnApplicationPause(bool paused) {
    // A paused program may be ended by the system without a quit call, so this can be the last
    // chance to save.
    if (paused) KeepProgressAndGold();
}

void IslandBuildController::OnReset() {
    goldAmmount += 1000.0f;
    ShowGold();
    // Clears the whole settings store, not just the island keys. The gold added above reaches the
    // profile at the next KeepGold.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    FindIsland();
}

}  // namespace stel
