#pragma once
// The profile's account state that the chat and the main menu read: a guest, or logged in with the
// player's account on our own server (the game services account of SocialManager).
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class MenuLobby;

class FaceBookManager : public MonoBehaviour {
public:
    Ref<MenuLobby> lobbyPanel;
    Ref<GameObject> friendListView;

    // A profile not logged in with the account plays as a guest.
    void Start() override;
    void OnGuestLoginClick();
    // The settings' "SIGN IN": signs in to the account on the server; a failure says why.
    void OnLoginClick();
    // A completed sign-in to the account with that user id.
    void OnFacebookLoggedIn(const std::string& userId);
};

}  // namespace stel
