/*
 * Fills the settings screen from the profile each time it is enabled, and writes changes back
 * through PlayerDataController. Sound is applied and saved at once. Quality first shows a dialog,
 * and a coroutine then calls changeQuality. Logging out also goes through MainMenuManager, which
 * drops the chat and refreshes its header.
 */
#include "frontend/SettingMenuManger.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MessageDialogInfo.h"
#include "profile/PlayerDataController.h"
#include "profile/SoundSetting.h"
#include "services/gameservices/GameServicesClient.h"

namespace stel {

void SettingMenuManger::OnEnable() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    // Set without notifying, so filling the screen does not run the toggle handlers and save the
    // profile again.
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(store->playerData.isSoundOn);
    if (toggleQuality) toggleQuality->SetIsOnWithoutNotify(store->playerData.isHighQuality);
    const bool signedIn = store->playerData.isLogedInWithFB;
    SetPlainTextIfAlive(accountText,
                        signedIn ? "Signed in as " + store->playerData.playerName : "Playing as a guest");
    SetActiveIfAlive(signInButton, !signedIn);
    SetActiveIfAlive(logOutButton, signedIn);
    // Closes a dialog that was still up if the screen was shut during the quality wait.
    SetActiveIfAlive(qualityDialog, false);
}

void SettingMenuManger::ToggleSound() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store || !toggleSound) return;
    SoundSetting::Apply(toggleSound->isOn());
    store->playerData.isSoundOn = toggleSound->isOn();
    store->Save();
}

void SettingMenuManger::ToggleQuality() {
    SetActiveIfAlive(qualityDialog, true);
    StartCoroutine(ApplyQualityLater());
}

// Real time, so the dialog is drawn before the change whatever the game's time scale.
Routine SettingMenuManger::ApplyQualityLater() {
    co_await WaitRealtime(kQualityDialogSeconds);
    changeQuality();
}

// The toggle is read here rather than at the press, so two presses within the wait both apply the
// state it shows by then.
void SettingMenuManger::changeQuality() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store || !toggleQuality) return;
    QualitySettings::SetQualityLevel(toggleQuality->isOn() ? 5 : 0, true);
    SetActiveIfAlive(qualityDialog, false);
    store->playerData.isHighQuality = toggleQuality->isOn();
    store->Save();
}

void SettingMenuManger::LogOut() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    MainMenuManager* menu = MainMenuManager::Instance.get();
    if (menu && menu->infoDialoge) menu->infoDialoge->ShowMessage("Logged out", true);
    if (!store) return;
    if (menu) menu->DisconnectChat();  // the chat is the account's, so it goes with it
    // Cleared only after DisconnectChat, which acts just for a profile that chats, meaning a
    // signed-in one; with the flag cleared first, the chat would stay connected.
    store->playerData.isLogedInWithFB = false;
    store->playerData.userId = "";
    GameServicesClient::Instance().SignOut();
    store->DeleteProfilePic();
    store->Save();
    // Last, so the header is filled from the profile as log-out leaves it.
    if (menu) menu->RefreshData();
}

}  // namespace stel
