#pragma once
// The ladder score panel: rounds, score against the star thresholds, progress bar and stars.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class Image;
class AudioClip;
class AudioSource;
class Level;

class OfflineUIController : public MonoBehaviour {
public:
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

    void InitData(Level* currentData);
    void RefreshData();
    void OnTargetHit(int score);
    // Draws a new wind for the next shot.
    void SetWindValues();

private:
    Routine StarRoutine();
    float LastThreshold() const;
    void ShowShotPopup(int score);
};

}  // namespace stel
