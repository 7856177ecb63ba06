#pragma once
// The ladder score panel: rounds, score against the star thresholds, progress bar and stars.
#include <memory>
#include <vector>

#include "match/LadderScorePanel.h"

namespace stel {

class Text;
class Image;
class AudioClip;
class AudioSource;
class GamePlayController;
class Level;

class OfflineUIController : public LadderScorePanel {
public:
    // The match's ladder panel when it is this one, else null.
    static OfflineUIController* Of(const GamePlayController* game);

    Ref<Text> roundText;
    Ref<Text> ScoreText;
    Ref<Text> DistanceText;
    Ref<Image> ScoreProgressBar;
    std::vector<Ref<GameObject>> StarArray;
    std::vector<Ref<Text>> ScoreStarsText;
    int MaxRound = 5;
    int currentRound = 1;
    float currentScore = 0.0f;
    Ref<Level> currentLevelData;
    std::vector<std::shared_ptr<const AudioClip>> CountingSoundArray;
    std::shared_ptr<const AudioClip> missshotAudio;
    Ref<AudioSource> audioSource;
    Ref<Text> ScoreAnimationText;
    Ref<GameObject> ScoreAnimation;
    Ref<GameObject> missShot;
    int currentStars = 0;
    Ref<GameObject> levelReward;

    void InitData(Level* currentData) override;
    void RefreshData();
    void OnTargetHit(int score) override;
    void SetWindValues() override;

private:
    Routine StarRoutine();
    float LastThreshold() const;
    void ShowShotPopup(int score);
};

}  // namespace stel
