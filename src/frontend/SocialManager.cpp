/*
 * Start reads the settings, signs in and keeps the object across scene loads; Update then services
 * the one shared client that all requests here go through. A request's bool result tells only
 * whether it was sent, and its outcome comes later in the callback given with it. Failed score
 * reports go to the log, while failed replay and leaderboard fetches are shown to the player as
 * notices.
 */
#include "frontend/SocialManager.h"

#include "engine/core/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/ui/RichText.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MessageDialogInfo.h"
#include "frontend/SavedAccount.h"
#include "profile/PlayerDataController.h"

namespace stel {
namespace {

GameServicesClient& Client() {
    return GameServicesClient::Instance();
}

// Needs the main menu and its dialog; where either is missing the text is dropped.
void ShowNotice(const std::string& text) {
    MainMenuManager* menu = MainMenuManager::Instance.get();
    if (menu && menu->infoDialoge) menu->infoDialoge->ShowMessage(text, true);
}

}  // namespace

void SocialManager::Awake() {
    instance = this;
}

void SocialManager::OnDestroy() {
    // Only the registered object clears the pointer: if a newer one has already run Awake,
    // destroying the older leaves the newer registered.
    if (instance.get() == this) instance = nullptr;
}

void SocialManager::Start() {
    leaderboard = Settings::GetString("leaderboardId");
    NetworkSettings address = Client().Settings();
    // Must come before LogIn, so that the sign-in uses the configured address. SetAddress works on
    // a copy, so an address it turns down leaves the client's settings as they were.
    if (address.SetAddress(Settings::GetString("serverAddress"))) Client().SetSettings(address);
    LogIn();
    DontDestroyOnLoad(gameObject());
}

void SocialManager::Update() {
    Client().Service();
}

bool SocialManager::IsAuthenticated() const {
    return Client().IsSignedIn();
}

void SocialManager::LogIn() {
    const PlayerDataController* store = PlayerDataController::Instance.get();
    const AccountCredentials account = SavedAccount::Load();
    // An empty account must stop here, because signing in with one asks the server for a new
    // account, which only SignIn does and saves.
    if (!store || !store->playerData.isLogedInWithFB || account.Empty()) return;
    Client().SignIn(account, store->playerData.playerName, store->playerData.countryCode,
                    [](const ServiceReply& reply, const AccountCredentials&) {
                        Debug::Log(reply.ok ? "Login Sucess" : "Login failed");
                    });
}

void SocialManager::SignIn(std::function<void(const ServiceReply&)> done) {
    const PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    const bool sent =
        Client().SignIn(SavedAccount::Load(), store->playerData.playerName, store->playerData.countryCode,
                        [done](const ServiceReply& reply, const AccountCredentials& issued) {
                            // A new account's secret is told only this once.
                            if (reply.ok && !issued.secret.empty()) SavedAccount::Store(issued);
                            if (done) done(reply);
                        });
    // A request that was not sent is answered here with a failed reply, so the caller handles it
    // like a refusal by the server.
    if (!sent && done) done({false, NetErrorCode{}, "the server could not be reached"});
}

void SocialManager::OnAddScoreToLeaderBorad(int score, std::vector<uint8_t> replay) {
    if (!IsAuthenticated()) return;
    const bool sent =
        Client().ReportScore(leaderboard, score, std::move(replay), [](const ServiceReply& reply, bool) {
            Debug::Log(reply.ok ? "Update Score Success" : "Update Score Fail");
            if (!reply.ok && reply.code == NetErrorCode::ScoreNotProven)
                Debug::LogWarning("The score was not kept: " + reply.message);
        });
    if (!sent) Debug::LogWarning("The score was not reported: its match has no replay a report can carry");
}

void SocialManager::FetchRowReplay(const std::string& userId,
                                   std::function<std::string(const std::vector<uint8_t>&)> watch) {
    auto shown = [watch](const ServiceReply& reply, const std::vector<uint8_t>& replay) {
        // An empty reason means there is nothing to tell. A failed reply gives the server's
        // message; otherwise watch decides, and without a watch no notice appears.
        const std::string why = !reply.ok ? reply.message : watch ? watch(replay) : std::string();
        if (!why.empty()) ShowNotice("Replay not available: " + RichText::Escape(why));
    };
    const bool sent = Client().FetchReplay(leaderboard, userId, shown);
    if (!sent) ShowNotice("Replay not available: the server could not be reached");
}

void SocialManager::OnShowLeaderBoard() {
    // The reply may come after this object is gone, so the callback tests self before using it.
    Ref<SocialManager> self(this);
    const bool sent = Client().FetchLeaderboard(
        leaderboard, kRowsShown, [self](const ServiceReply& reply, const std::vector<LeaderboardRow>& rows) {
            if (!reply.ok) return ShowNotice("Leaderboard not available: " + RichText::Escape(reply.message));
            // The user id is read when the reply arrives, not when the board was asked for.
            if (self && self->showLeaderboard) self->showLeaderboard(rows, Client().UserId());
        });
    if (!sent) ShowNotice("Leaderboard not available: the server could not be reached");
}

}  // namespace stel
