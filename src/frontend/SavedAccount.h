#pragma once
// The game services account this device signed in to: its id and the secret that proves it, kept in
// the engine's key-value settings (a file only the player's user may read). Log-out leaves it, so
// signing in again returns to the same account and its leaderboard scores.
#include "services/gameservices/GameServicesClient.h"

namespace stel {

class SavedAccount {
public:
    static AccountCredentials Load();
    static void Store(const AccountCredentials& account);
};

}  // namespace stel
