#pragma once
// The game-over screen: settles the match once (stars, unlocks, experience, rewards, save), runs the
// reward counter, and offers the ways out (retry, next level, back to the menus).
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Event.h"
#include "engine/ui/Sprite.h"

namespace stel {

class Text;
class Image;
class AudioClip;
class AudioSource;
class GameOverUIController;
class NoIncreamentor;
class ScGoRewardHandler;

class GameOverMenuManager : public MonoBehaviour {
public:
    static inline Ref<GameOverMenuManager> instance;
    // Raised once a match's outcome is settled and paid, with whether the player won; what sits above
    // the match (missions) listens.
    Event<bool> onMatchSettled;

    Ref<GameObject> RateUsUI;
    Ref<GameObject> GameOverMenu;
    Ref<GameObject> ViewAdvertisment;
    Ref<GameOverUIController> winnerUiController;
    Ref<GameOverUIController> looserUIController;
    Ref<GameObject> multiplayerUI;
    Ref<GameObject> singlePlayerUI;
    Ref<GameObject> singlePlayerUIWinner;
    Ref<GameObject> singlePlayerUILoser;
    Ref<Text> winScoreText;
    Ref<Text> RewatdText;
    Ref<Text> totalAmountText;
    Ref<GameObject> totalAmountLine;  // totalAmountText with its caption, shown once a claim starts
    int reward = 0;
    bool _startAddingCoins = false;
    float currentNumber = 0.0f;
    float initialNumber = 0.0f;
    float _desiredNumber = 0.0f;
    float requirednum = 0.0f;
    float coinsAnimationTime = 1.5f;
    float CurrentAmount = 0.0f;
    Ref<AudioSource> CoinSound;
    // Plays a chime as each star shows and a fanfare for a win.
    Ref<AudioSource> awardSound;
    std::shared_ptr<const AudioClip> starChime;
    std::shared_ptr<const AudioClip> winFanfare;
    std::vector<Ref<GameObject>> StarArray;
    Ref<Image> medalImage;
    Ref<GameObject> medalObject;
    std::vector<SpritePtr> medalSprites;  // gold, silver, bronze
    Ref<Text> positionText;
    Ref<Text> MedalText;
    Ref<GameObject> gunPanel;
    Ref<GameObject> coin2xAnimation;
    Ref<GameObject> coin1xAnimation;
    Ref<NoIncreamentor> animatorScript;
    std::vector<Ref<ScGoRewardHandler>> rewardBoard;
    Ref<GameObject> winButton;
    Ref<GameObject> retryMultiButton;  // the two-shooter retry; not offered in an online match
    bool showGun = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Plays the same level again; an online match's room is only ever left, never played again.
    void Retry();
    void NextLevel();
    void Continue();
    void ContinueMulti();
    // To the menus, once the reward is paid, where the weapon screen shows the rifle the win granted.
    void SeeUnlockedGun();
    void DoubleReward();
    void UnlockDoubleRewardButton();
    void UnlockDoubleRewardMultiplayerButton();
    void SetEarenedGold(int amount);
    void OnClaim();
    void SetCoinsText(int desiredNumber);
    void closeRateUs();
    void RateUSURL();
    void NeverShoRateUS();

    // True once the match has been settled (the screen settles it on its first showing).
    bool settled() const { return settled_; }
    // The player's total of the match: the ladder HUD's score, or the local shooter's in a two-shooter
    // match.
    static int PlayerMatchTotal();
    // The reward meter on screen (a ladder result), for the plain claim; null when none shows.
    ScGoRewardHandler* ShownRewardMeter() const;
    // Online the results modal is the one results screen: this one has settled the match and shows
    // nothing of its own, nor an advert (the mode screen shows the one the modal asks for).
    void GiveWayToResultsModal();

private:
    void SettleMatch();
    void SettleSinglePlayer(bool won, int stars, float score);
    void SettleTwoShooter(bool won);
    void ShowMedal(int stars);
    void AddExperience();
    void UnlockNextLevel();
    void SetRewardMeterData(int meterReward);
    void ReportLevelComplete();
    void waitForAdToShow();
    void LeaveToMenus(bool toBotLadder);
    void ShowLoadingScreen();
    Routine StarRoutine(int stars, bool fanfareAfter);
    void PlayAward(const std::shared_ptr<const AudioClip>& clip);

    bool settled_ = false;
    bool leaveOnClaim_ = false;
    bool gaveWay_ = false;
};

}  // namespace stel
