/*
 * Runs the weapon carousel and changes the player's rifles. currentCharacter is the rifle in view,
 * while CurrentSelectedCharacter in the profile is the equipped one; stepping moves the first, and
 * OnSelected copies it to the second. Upgrading and buying change the weapon record, charge the
 * gold, save, and come back through refreshContent, which redraws the buttons, prices and figures.
 * EnableCharacterOnStart has to run first, since it fetches the profile pointer without which
 * selecting, buying and upgrading return at once. Update only moves the model that is already in
 * view.
 */
#include "frontend/CharacterSlectionMenuManager.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "art/RifleDesign.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"
#include "frontend/SlidingNumber.h"
#include "frontend/WeaponRecord.h"
#include "match/MultiPlayerGame.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {
constexpr float kTurnSpeed = 25.0f;  // degrees a second of the shown model's slow turn
constexpr float kRankStep = 150.0f;
constexpr float kRankFloorHealth = 500.0f;
// upgrade marks the record fully upgraded at this level, so a rifle starting at level 0 gets there
// on its fourth upgrade.
constexpr int kFullUpgradeLevel = 4;
constexpr float kWidestZoomFov = 30.0f;  // an empty zoom bar

void ShowAtOnce(const Ref<SlidingNumber>& figure, float value) {
    if (!figure) return;
    figure->SetDefault(value);
    SetTextIfAlive(figure->numberText, std::to_string(static_cast<int>(value)));
}
}  // namespace

// maxCars has to be taken from the model list before EnableCharacterOnStart, which checks the
// equipped number against it.
void CharacterSlectionMenuManager::OnEnable() {
    isMoveAble = true;
    maxCars = static_cast<int>(GarageCars.size());
    EnableCharacterOnStart();
}

// The menu scene always shows the equipped rifle once the screen is left.
void CharacterSlectionMenuManager::OnDisable() {
    if (!playerData) return;
    currentCharacter = playerData->CurrentSelectedCharacter;
    ShowOnly(currentCharacter);
}

void CharacterSlectionMenuManager::Update() {
    if (Input::GetKeyDown(KeyCode::RightArrow)) loadNextCar();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) loadPreviousCar();
    // Numbers are 1-based, so rifle 3 is index 2. With no models, 1 is already above the size 0
    // and nothing is indexed.
    if (currentCharacter < minCars || currentCharacter > static_cast<int>(GarageCars.size())) return;
    GameObject* model = GarageCars[currentCharacter - 1].get();
    if (!model) return;
    model->transform()->Rotate({0.0f, kTurnSpeed * Time::unscaledDeltaTime, 0.0f});
    if (!move) return;
    stepClock_ += Time::unscaledDeltaTime;
    // Falls from 1 to 0 over StepTime and is squared below, so the model starts fast and settles
    // gently. At 0.15 s it is 0.5 and the offset is 1.2 * 0.25 = 0.3. The clamp makes a late last
    // frame land exactly on 0.
    const float left = Mathf::Clamp01(1.0f - stepClock_ / StepTime);
    model->transform()->SetLocalPosition({stepSide_ * StepDistance * left * left, 0.0f, 0.0f});
    if (left > 0.0f) return;
    move = false;
    isReset = true;
    makeMoveAble();
}

void CharacterSlectionMenuManager::EnableCharacterOnStart() {
    ShowOnly(0);
    playerData = PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
    if (!playerData) return;
    // A reference, so the corrections below go into the profile itself. A number outside the list,
    // a missing record and a locked rifle all fall back to minCars.
    int& equipped = playerData->CurrentSelectedCharacter;
    if (equipped < minCars || equipped > maxCars) equipped = minCars;
    if (const SCPlayerDataContainer* w = Weapon(equipped); !w || w->isLocked) equipped = minCars;
    currentCharacter = equipped;
    if (SCPlayerDataContainer* w = Weapon(equipped)) w->ZoomValue = ZoomFov(w->ZoomIndex);
    ShowOnly(currentCharacter);
    refreshContent();
}

// Wraps at the end: with 10 rifles, 10 is followed by 1.
void CharacterSlectionMenuManager::loadNextCar() {
    Step(currentCharacter >= maxCars ? minCars : currentCharacter + 1, 1.0f);
}

void CharacterSlectionMenuManager::loadPreviousCar() {
    Step(currentCharacter <= minCars ? maxCars : currentCharacter - 1, -1.0f);
}

void CharacterSlectionMenuManager::ShowCar(int number) {
    if (number < minCars || number > maxCars) return;
    Step(number, 1.0f);
}

// The new model comes in from the side it was stepped towards.
void CharacterSlectionMenuManager::Step(int next, float side) {
    if (maxCars < minCars) return;
    stepSide_ = side;
    ShowOnly(0);
    isMoveAble = false;
    move = true;
    isReset = false;
    stepClock_ = 0.0f;
    previousCar = currentCharacter;
    // The number changes before refreshContent, which picks the record, name and prices by it.
    currentCharacter = next;
    refreshContent();
    ShowOnly(currentCharacter);
    // Unlock buys the number kept here, so it follows the carousel.
    if (playerData) playerData->CurrentSelectedCharacterToBuy = currentCharacter;
}

void CharacterSlectionMenuManager::OnSelected() {
    if (!playerData) return;
    playerData->CurrentSelectedCharacter = currentCharacter;
    refreshContent();
}

// Redraws the panel for the rifle in view. The lock is hidden first, so it is off even when no
// record is found; ShowButtons brings it back for a locked rifle.
void CharacterSlectionMenuManager::refreshContent() {
    SetActiveIfAlive(carLock, false);
    const SCPlayerDataContainer* shown = playerData ? Weapon(currentCharacter) : nullptr;
    if (!shown) return;
    ShowButtons(*shown, currentCharacter == playerData->CurrentSelectedCharacter);
    SetTextIfAlive(rifleName, RifleDesign::Name(currentCharacter));
    SetTextIfAlive(BuyPrice, std::to_string(shown->UnlockPrice));
    SetTextIfAlive(UpgradePrice, std::to_string(shown->UpgradePrice));
    Weapon(currentCharacter)->ZoomValue = ZoomFov(shown->ZoomIndex);
    ShowFigures(*shown);
    UpdateRank();
}

// A locked rifle offers only its purchase. An owned one must be equipped before its upgrade button
// shows, because upgrade works on the equipped rifle and not on the one in view.
void CharacterSlectionMenuManager::ShowButtons(const SCPlayerDataContainer& shown, bool equipped) {
    if (shown.isLocked) {
        SetActiveIfAlive(BuyButton, true);
        SetActiveIfAlive(UpgradeButton, false);
        SetActiveIfAlive(FullyUpgradedButton, false);
        SetActiveIfAlive(carLock, true);
        SetActiveIfAlive(selectBtn, false);
        SetActiveIfAlive(selectedBtn, false);
        return;
    }
    SetActiveIfAlive(BuyButton, false);
    SetActiveIfAlive(UpgradeButton, !shown.isFullyUpgraded && equipped);
    // An equipped rifle with nothing left to buy says so where its upgrade button stood.
    if (!shown.isFullyUpgraded)
        SetActiveIfAlive(FullyUpgradedButton, false);
    else
        SetActiveIfAlive(FullyUpgradedButton, equipped);
    SetActiveIfAlive(selectBtn, !equipped);
    SetActiveIfAlive(selectedBtn, equipped);
}

// A narrower view is a stronger zoom: 30 degrees or more gives 0, 15 gives 0.5 and 0 gives a full
// bar.
float CharacterSlectionMenuManager::ZoomFill(int fieldOfView) {
    return Mathf::Clamp01(1.0f - static_cast<float>(fieldOfView) / kWidestZoomFov);
}

int CharacterSlectionMenuManager::ZoomFigure(int fieldOfView) {
    return static_cast<int>(std::lround(ZoomFill(fieldOfView) * 100.0f));
}

// Each figure moves with its bar: range in metres fills the bar by hundredths, and zoom is shown as
// the share of its bar filled, since the field of view it stands for shrinks as the zoom grows.
void CharacterSlectionMenuManager::ShowFigures(const SCPlayerDataContainer& shown) {
    if (rangeImage) rangeImage->SetFillAmount(shown.Range / 100.0f);
    if (zoomImage) zoomImage->SetFillAmount(ZoomFill(shown.ZoomValue));
    if (isUpgrade) {
        if (rangeSlidingNumber) rangeSlidingNumber->AddToNumber(static_cast<float>(rangeValue));
        // zoomValue is the change in degrees, negative when the view narrows. From 20 to 15
        // degrees it is -5, so this gives 15 + 5 = 20, and the figure rises by 50 - 33 = 17.
        const int fovBefore = shown.ZoomValue - static_cast<int>(zoomValue);
        if (powerSlidingNumber)
            powerSlidingNumber->AddToNumber(
                static_cast<float>(ZoomFigure(shown.ZoomValue) - ZoomFigure(fovBefore)));
    } else {
        ShowAtOnce(rangeSlidingNumber, shown.Range);
        ShowAtOnce(powerSlidingNumber, static_cast<float>(ZoomFigure(shown.ZoomValue)));
    }
    // Cleared after one use, so the next rifle in view gets its own figures at once instead of the
    // last gain again.
    isUpgrade = false;
}

// Reads the equipped rifle, so browsing the carousel leaves the match rank alone. playerData must
// be set, which refreshContent has checked.
void CharacterSlectionMenuManager::UpdateRank() {
    const SCPlayerDataContainer* equipped = Weapon(playerData->CurrentSelectedCharacter);
    if (!equipped) return;
    MultiPlayerGame::Player_Rank = RankFromHealth(equipped->Health);
    Debug::Log("Player Rank " + std::to_string(MultiPlayerGame::Player_Rank));
}

// The floor leaves a gap: 499 gives 1, but 500 gives 500 / 150 = 3, so rank 2 does not occur.
int CharacterSlectionMenuManager::RankFromHealth(float health) {
    const int rank = static_cast<int>(health / kRankStep);
    return rank < 1 || health < kRankFloorHealth ? 1 : rank;
}

int CharacterSlectionMenuManager::ZoomFov(int zoomIndex) const {
    if (ZoomFOVLists.empty()) {
        Debug::LogError("ZoomFOVLists is empty");
        return 0;
    }
    if (zoomIndex >= 0 && zoomIndex < static_cast<int>(ZoomFOVLists.size())) return ZoomFOVLists[zoomIndex];
    Debug::LogError("ZoomFOVLists has no zoom step " + std::to_string(zoomIndex) + "; the last step is kept");
    return zoomIndex < 0 ? ZoomFOVLists.front() : ZoomFOVLists.back();
}

// isUpgrade must be set before SaveAndRefresh, as it makes ShowFigures slide by rangeValue and
// zoomValue. The price is not compared with the gold here; MainMenuManager::openCarUpGradePopup
// does that before it calls.
void CharacterSlectionMenuManager::upgrade() {
    if (!playerData) return;
    SCPlayerDataContainer* w = Weapon(playerData->CurrentSelectedCharacter);
    if (!w) return;
    isUpgrade = true;
    Spend(w->UpgradePrice, "weapon upgrade");
    w->UpgradeLevel += 1;
    // Cut to a whole number, so the record and the sliding figure move by the same amount: range
    // 50 gives 7.5, so 7 is added and it becomes 57.
    rangeValue = static_cast<int>(w->Range * 15.0f / 100.0f);
    w->Range += static_cast<float>(rangeValue);
    const int before = ZoomFov(w->ZoomIndex);
    w->ZoomIndex += 1;
    const int after = ZoomFov(w->ZoomIndex);
    zoomValue = static_cast<float>(after - before);
    w->ZoomValue = after;
    w->Accuracy += w->Accuracy * 10.0f / 100.0f;
    if (w->UpgradeLevel >= kFullUpgradeLevel) w->isFullyUpgraded = true;
    SaveAndRefresh();
}

// A rifle already owned is not sold twice.
void CharacterSlectionMenuManager::Unlock() {
    if (!playerData) return;
    SCPlayerDataContainer* w = Weapon(playerData->CurrentSelectedCharacterToBuy);
    if (!w) return;
    if (!w->isLocked) {
        Debug::Log("Weapon " + std::to_string(playerData->CurrentSelectedCharacterToBuy) +
                   " is owned already; nothing is charged");
        return;
    }
    Spend(w->UnlockPrice, "weapon purchase");
    // Unlocked before SaveAndRefresh, so the rifle is saved as owned and the buttons redraw to
    // match.
    w->isLocked = false;
    SaveAndRefresh();
}

// The charge is a negative amount of gold. Moving the header's figure by the same amount here,
// ahead of RefreshData, lets that call find the slide already heading for the new gold and leave
// it running.
void CharacterSlectionMenuManager::Spend(int price, const char* reason) {
    PlayerDataController::Instance->AddGold(-static_cast<int64_t>(price), reason);
    if (menuManger && menuManger->goldValueSlider)
        menuManger->goldValueSlider->AddToNumber(-static_cast<float>(price));
}

void CharacterSlectionMenuManager::SaveAndRefresh() {
    PlayerDataController::Instance->Save();
    if (menuManger) menuManger->RefreshData();
    refreshContent();
}

void CharacterSlectionMenuManager::ShowRewardedAdd() {
    AdsManager::Resetbool();
    if (AdsManager::instance)
        AdsManager::instance->ShowRewardedAdd();
    else if (menuManger)
        menuManger->showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
}

// The overlay closes whether or not an interstitial was available.
void CharacterSlectionMenuManager::showAd() {
    if (AdsManager::instance && AdsManager::instance->IsInterstitialAvailable())
        AdsManager::instance->showStaticIntertial();
    if (menuManger) menuManger->CloseSubMenu();
}

void CharacterSlectionMenuManager::showRateUs() {
    if (menuManger) menuManger->showSubMenu(SubMenuNames::RATE_US);
}

SCPlayerDataContainer* CharacterSlectionMenuManager::Weapon(int number) const {
    return playerData ? WeaponRecord::ById(*playerData, number) : nullptr;
}

// Number 0 hides every model.
void CharacterSlectionMenuManager::ShowOnly(int number) {
    for (int i = 0; i < static_cast<int>(GarageCars.size()); ++i)
        SetActiveIfAlive(GarageCars[i], i + 1 == number);
}

}  // namespace stel
