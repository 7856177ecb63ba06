/*
 * Keeps the profile's login flags in step with the account: guest at start unless the account is
 * logged in, and signed in once SocialManager reports success. Each change is saved at once, and a
 * completed sign-in closes the overlay and connects the chat.
 */
#include "frontend/FaceBookManager.h"

#include "engine/core/Debug.h"
#include "engine/ui/RichText.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MessageDialogInfo.h"
#include "frontend/SocialManager.h"
#include "profile/PlayerDataController.h"

namespace stel {

void FaceBookManager::Start() {
    const PlayerDataController* store = PlayerDataController::Instance.get();
    if (store && !store->playerData.isLogedInWithFB) OnGuestLoginClick();
}

void FaceBookManager::OnGuestLoginClick() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    store->playerData.isLogedIn = true;
    store->playerData.isLogedInWithFB = false;
    store->Save();
}

void FaceBookManager::OnLoginClick() {
    SocialManager* social = SocialManager::instance.get();
    if (!social) return;
    // The reply can arrive after this object is gone, so the callback holds a Ref and tests it
    // before use.
    Ref<FaceBookManager> self(this);
    social->SignIn([self](const ServiceReply& reply) {
        if (!self) return;
        if (reply.ok) return self->OnFacebookLoggedIn(GameServicesClient::Instance().UserId());
        Debug::LogWarning("Login failed: " + reply.message);
        MainMenuManager* menu = MainMenuManager::Instance.get();
        if (menu && menu->infoDialoge)
            menu->infoDialoge->ShowMessage("Sign-in failed: " + RichText::Escape(reply.message), true);
    });
}

void FaceBookManager::OnFacebookLoggedIn(const std::string& userId) {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    // The flags are set before ConnectChat below, which connects only when isLogedInWithFB is
    // true.
    store->playerData.isLogedIn = true;
    store->playerData.isLogedInWithFB = true;
    store->playerData.userId = userId;
    store->Save();
    Debug::Log("Login Success");
    if (MainMenuManager* menu = MainMenuManager::Instance.get()) {
        menu->CloseSubMenu();
        menu->ConnectChat();
    }
}

}  // namespace stel
