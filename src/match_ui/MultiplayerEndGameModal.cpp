/*
 * Runs the end of a multi-player match: Show starts the leaving countdown, fills the leaderboard,
 * awards the local player's position and counts the match. setLeadeBoarList must come before Show,
 * because the rows and the local player's rank are read from the stored list. The award changes
 * the profile, saves it and starts a delay that Update counts down before playing the reward
 * particles.
 */
#include "match_ui/MultiplayerEndGameModal.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "match/MConstants.h"
#include "match_ui/EndGameCountDown.h"
#include "match_ui/LeaderboardUI.h"
#include "match_ui/MatchPayout.h"
#include "profile/PlayerDataController.h"
#include "services/net/NetworkClient.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel {

namespace {
// The table's length also sets which ranks earn an award.
constexpr std::array<const char*, 9> kRankSuffixes{"st", "nd", "rd", "th", "th", "th", "th", "th", "th"};
constexpr int kAwardMultiplier = 3;
constexpr int kExperienceForFirst = 300;

bool InAwardTable(int rank) {
    return rank >= 1 && rank <= static_cast<int>(kRankSuffixes.size());
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

std::string MultiplayerEndGameModal::GetAwardText(int rank) {
    return "Your Position " + std::to_string(rank) + (InAwardTable(rank) ? kRankSuffixes[rank - 1] : "");
}

int MultiplayerEndGameModal::GetAwardAmount(int rank) {
    // Halves per place, dropping fractions: 400, 200, 100, 50, 25, 12, 6, 3, 1. The range check
    // also keeps the shift count from going negative.
    return InAwardTable(rank) ? 400 >> (rank - 1) : 0;
}

int MultiplayerEndGameModal::LeaderboardSort(const LeaderboardElement& a, const LeaderboardElement& b) {
    // Negative when a belongs first: scores 30 and 10 give -20.
    return b.score() - a.score();
}

void MultiplayerEndGameModal::setLeadeBoarList(std::vector<LeaderboardElement> list) {
    leaderboardElement = std::move(list);
    // Forgets the previous list's player, so a list without a local element gives no award.
    localPlayer.reset();
    for (const LeaderboardElement& element : leaderboardElement)
        if (element.local()) localPlayer = element;
}

void MultiplayerEndGameModal::Show() {
    EndGameModal::Show();
    if (m_RewardParent) m_RewardParent->SetActive(false);
    // The countdown may outlast this modal, so the callback holds a Ref and checks it before use.
    Ref<MultiplayerEndGameModal> self(this);
    if (m_CountDown)
        m_CountDown->StartCountDown(kLeaveAfterSeconds, [self] {
            if (self) self->CompleteGame();
        });
    Setup();
    RecordMatch();
}

void MultiplayerEndGameModal::Setup() {
    if (m_Leaderboard) m_Leaderboard->Setup(leaderboardElement);
    // The flag keeps a repeated Setup from awarding twice; the leaderboard is still refilled.
    if (localPlayer && !m_HasAwardedCurrency) AwardStep(localPlayer->rank());
}

void MultiplayerEndGameModal::AwardStep(int rank) {
    m_HasAwardedCurrency = true;
    if (m_RewardParent) m_RewardParent->SetActive(true);
    SetText(m_AwardText, GetAwardText(rank));
    // Second place gets 200 * 3 = 600.
    m_AwardCurrency = GetAwardAmount(rank) * kAwardMultiplier;
    SetText(m_AwardAmountText, std::to_string(m_AwardCurrency));
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    PlayerDataSerializeable& p = store->playerData;
    // Integer division: rank 1 earns 300, rank 4 earns 75. A rank of 0 earns nothing and never
    // reaches the division.
    const int experience = rank > 0 ? kExperienceForFirst / rank : 0;
    p.xpoints += experience;
    Debug::Log("SetupAwardDisplay " + std::to_string(experience));
    // At Rank 2 the mark is set once xpoints passes 1000. Rank itself isn't changed here.
    if (p.Rank * 500 < p.xpoints) MainMenuRequests::isRankUp = true;
    p.PlayerCash += Random::Range(500, 1000);
    // The first two places win; between two players only the first does (a tie shares it).
    const int winningRanks = leaderboardElement.size() > 2 ? 2 : 1;
    MConstants::isPlayerWin = rank >= 1 && rank <= winningRanks;
    p.LastWinCount += rank == 1 ? 1 : -1;
    if (!m_Payout)
        store->AddGold(m_AwardCurrency, "versus position award");
    else if (!m_Payout->PayOnce(m_AwardCurrency, "versus position award"))
        m_AwardCurrency = static_cast<int>(m_Payout->amount());  // the game-over screen paid the match
    // Written again because the shared payout may have replaced the amount; the earlier write
    // serves the case with no profile store.
    SetText(m_AwardAmountText, std::to_string(m_AwardCurrency));
    store->Save();
    // -1 means not read yet. The gold is read after paying, so the total includes the award.
    if (m_TotalCurrency == -1) m_TotalCurrency = static_cast<int>(p.PlayerGold);
    SetText(m_CurrencyDisplay, std::to_string(m_TotalCurrency));
    m_DelayCounter = 0.0f;
    m_IsDelaying = true;
}

// Runs on every Show, even when the list has no local player.
void MultiplayerEndGameModal::RecordMatch() {
    MConstants::isToShowAd = true;
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!store) return;
    store->playerData.multiplayerLevel += 1;
    store->Save();
}

void MultiplayerEndGameModal::Update() {
    if (!m_IsDelaying) return;
    m_DelayCounter += Time::deltaTime;
    if (m_DelayCounter < m_DelayBeforeCurrencyAnim) return;
    // Cleared before playing, so the particles start once per award.
    m_IsDelaying = false;
    if (m_RewardParticleSystem) m_RewardParticleSystem->Play();
}

void MultiplayerEndGameModal::CompleteGame() {
    // The menu is loaded here only when LeaveRoom returns false.
    if (!NetworkClient::Instance().LeaveRoom()) SceneManager::LoadSceneAsync(SceneNames::Menu);
}

}  // namespace stel
