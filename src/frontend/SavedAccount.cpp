/*
 * Keeps the account id and secret as two strings in PlayerPrefs, saved together by Store.
 */
#include "frontend/SavedAccount.h"

#include "engine/platform/PlayerPrefs.h"

namespace stel {
namespace {
// Renaming either key would leave accounts already stored on devices unread.
constexpr const char* kUserIdKey = "AccountUserId";
constexpr const char* kSecretKey = "AccountSecret";
}  // namespace

AccountCredentials SavedAccount::Load() {
    return {PlayerPrefs::GetString(kUserIdKey), PlayerPrefs::GetString(kSecretKey)};
}

void SavedAccount::Store(const AccountCredentials& account) {
    PlayerPrefs::SetString(kUserIdKey, account.userId);
    PlayerPrefs::SetString(kSecretKey, account.secret);
    PlayerPrefs::Save();
}

}  // namespace stel
