#pragma once
// The results of a multi-player match: a ranked leaderboard, the award of the local player's finishing
// position, and a 10-second countdown that leaves the room.
#include <optional>
#include <string>
#include <vector>

#include "match_ui/EndGameModal.h"

namespace stel {

class EndGameCountDown;
class LeaderboardUI;
class MatchPayout;
class NumberDisplay;
class Text;
class UIParticleSystem;

class MultiplayerEndGameModal : public EndGameModal {
public:
    static constexpr float kLeaveAfterSeconds = 10.0f;

    Ref<Text> m_AwardText;
    Ref<Text> m_AwardAmountText;
    Ref<EndGameCountDown> m_CountDown;
    Ref<NumberDisplay> m_NumberDisplay;  // not driven here
    Ref<Text> m_CurrencyDisplay;         // the gold total
    Ref<UIParticleSystem> m_RewardParticleSystem;
    Ref<GameObject> m_RewardParent;  // the award panel
    Ref<LeaderboardUI> m_Leaderboard;
    Ref<MatchPayout> m_Payout;  // shared with the game-over screen; without it the award pays alone
    float m_DelayBeforeCurrencyAnim = 2.0f;

    void Show() override;
    void setLeadeBoarList(std::vector<LeaderboardElement> list) override;
    void CompleteGame() override;
    void Update() override;
    void Setup();

    // "Your Position 1st" ... "Your Position 9th"; no suffix outside ranks 1 to 9.
    static std::string GetAwardText(int rank);
    // floor(400 / 2^(rank - 1)) for ranks 1 to 9, 0 outside the award table.
    static int GetAwardAmount(int rank);
    // Higher score first.
    static int LeaderboardSort(const LeaderboardElement& a, const LeaderboardElement& b);

    int awardCurrency() const { return m_AwardCurrency; }

private:
    void AwardStep(int rank);
    void RecordMatch();

    std::optional<LeaderboardElement> localPlayer;
    std::vector<LeaderboardElement> leaderboardElement;
    float m_DelayCounter = 0.0f;
    bool m_IsDelaying = false;
    bool m_HasAwardedCurrency = false;
    int m_AwardCurrency = 0;
    int m_TotalCurrency = -1;
};

}  // namespace stel
