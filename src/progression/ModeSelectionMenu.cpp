/*
 * Handles the choice of game mode: it shows which modes are locked, applies the match setup for
 * the chosen one and opens its level grid, or goes straight on for rush. Enabling the menu
 * refreshes the locks, shows an interstitial if one was asked for, and restarts the click count of
 * the test unlock. The profile and the menu manager are looked up at each use, and steps that need
 * a missing one are skipped.
 */
#include "progression/ModeSelectionMenu.h"

#include <string>

#include "ads/AdsManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "frontend/MainMenuManager.h"
#include "match/MConstants.h"
#include "match/MatchSetup.h"
#include "profile/PlayerDataController.h"

namespace stel {

namespace {
constexpr int kTestUnlockLevel = 25;
constexpr int kTestUnlockGold = 500000;
constexpr int kTestUnlockCash = 50000;
constexpr double kDefaultUnlockThreshold = 10;

PlayerDataSerializeable* Profile() {
    return PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
}

void ShowPanel(MenuNames m) {
    if (MainMenuManager::Instance) MainMenuManager::Instance->showMenu(m);
}

void ReportMode(const std::string& mode) {
    if (LumenAnalyticsScript::instance)
        LumenAnalyticsScript::instance->AddLumenEvent("GameMode", {{"Mode", mode}});
}
}  // namespace

// Any one ladder is enough: versus opens at level 9 of the rifle or bottle ladder, or at level 2
// of its own.
bool ModeSelectionMenu::IsVersusLocked(const PlayerDataSerializeable& p) {
    return !(p.LastUnlockedLevel > 8 || p.LastUnlockedLevelBottle > 8 || p.LastUnlockedLevelMultiPlayer > 1);
}
bool ModeSelectionMenu::IsBottleLocked(const PlayerDataSerializeable& p) {
    return p.LastUnlockedLevel < 6;
}
bool ModeSelectionMenu::IsRushLocked(const PlayerDataSerializeable& p) {
    return !(p.LastUnlockedLevel > 10 || p.LastUnlockedLevelBottle > 10);
}

void ModeSelectionMenu::OnEnable() {
    RefreshLocks();
    ShowAskedForInterstitial();
    // Clicks add up within one showing of the menu and start again at the next.
    clickCount = 0.0f;
}

// After an online match or a pause-menu exit an interstitial is due, behind the VIEWING_AD cover.
void ModeSelectionMenu::ShowAskedForInterstitial() {
    AdsManager* ads = AdsManager::instance.get();
    // The request is cleared only past this check, so if the ad is not ready it stays pending for
    // a later visit.
    if (!ads || !ads->isMenuAdReadyToShow() || !MConstants::isToShowAd) return;
    MConstants::isToShowAd = false;
    MainMenuManager* menu = MainMenuManager::Instance.get();
    if (menu) menu->showSubMenu(SubMenuNames::VIEWING_AD);
    // Both managers are looked up again when the delay ends, since either may be gone after half a
    // second.
    Invoke("showStaticIntertial", 0.5f, [] {
        if (AdsManager::instance) AdsManager::instance->showStaticIntertial();
        if (MainMenuManager::Instance) MainMenuManager::Instance->CloseSubMenu();
    });
}

void ModeSelectionMenu::RefreshLocks() {
    const PlayerDataSerializeable* p = Profile();
    if (!p) return;
    SetActiveIfAlive(modeLock, IsVersusLocked(*p));
    SetActiveIfAlive(modeLockFunmode, IsBottleLocked(*p));
    SetActiveIfAlive(modeLockRushmode, IsRushLocked(*p));
}

void ModeSelectionMenu::SelectMode(int id) {
    // The level is chosen on the grid that opens; the kind's flags are set now.
    auto choose = [](MatchKind kind) { MatchSetup::For(kind, MConstants::CurrentLevelNumber).Apply(); };
    switch (id) {
        case 1:
            // The setup is applied before the panel is shown because the level grid reads the
            // current mode as it is enabled.
            choose(MatchKind::Ladder);
            ShowPanel(MenuNames::LEVEL_SELECTION);
            ReportMode("SinglePlayer");
            break;
        case 2:
            choose(MatchKind::Versus);
            ShowPanel(MenuNames::MT_LEVEL_SELECTION);
            ReportMode("MultiPlayer");
            break;
        case 3:
            choose(MatchKind::Bottle);
            ShowPanel(MenuNames::LEVEL_SELECTION);
            ReportMode("Bottle");
            break;
        case 4:
            StartRush();
            ReportMode("Rush");
            break;
        default:
            break;
    }
}

void ModeSelectionMenu::StartRush() {
    int level = MConstants::CurrentLevelNumber;
    if (PlayerDataSerializeable* p = Profile()) {
        // A selection of 0 is replaced by level 1 in the profile itself. Without a profile, the
        // current level number is used.
        if (p->currentSelectRushLevel == 0) p->currentSelectRushLevel = 1;
        level = p->currentSelectRushLevel;
    }
    MatchSetup::For(MatchKind::Rush, level).Apply();
    if (MainMenuManager::Instance) MainMenuManager::Instance->SelectMode(4);
}

void ModeSelectionMenu::ShowModeLockInfo() {
    if (MainMenuManager::Instance) MainMenuManager::Instance->showSubMenu(SubMenuNames::LOCK_INFO);
}

void ModeSelectionMenu::OnTestBuildUnlockClick() {
    clickCount += 1.0f;
    Debug::Log(" Click " + std::to_string(static_cast<int>(clickCount)));
    const double threshold = Settings::GetNumber(UnlockThresholdSetting, kDefaultUnlockThreshold);
    PlayerDataSerializeable* p = Profile();
    // The count must exceed the threshold, so with the default of 10 it is the eleventh click that
    // unlocks.
    if (clickCount <= threshold || !p) return;
    p->LastUnlockedLevel = p->LastUnlockedLevelBottle = p->LastUnlockedLevelMultiPlayer = kTestUnlockLevel;
    p->PlayerCash = kTestUnlockCash;
    // Passes the difference so that the balance ends at the target: 120000 gold gives 380000 to
    // add, while 700000 gives -200000.
    PlayerDataController::Instance->AddGold(static_cast<int64_t>(kTestUnlockGold) - p->PlayerGold,
                                            "test build unlock");
    if (MainMenuManager::Instance) MainMenuManager::Instance->RefreshData();
    // The three frontiers now stand at 25, past every limit tested by the lock checks, so the
    // locks are redrawn at once.
    RefreshLocks();
}

}  // namespace stel
