#pragma once
// Counts turns and rounds of a two-shooter match and shows the shot pop-ups.
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;
class AudioClip;
class AudioSource;
class Level;

class OnlineUIController : public MonoBehaviour {
public:
    Ref<Text> roundText;
    Ref<Text> DistanceText;
    int MaxRound = 5;
    int currentRound = 1;
    int totalTurns = 0;
    Ref<Level> currentLevelData;
    std::vector<std::shared_ptr<const AudioClip>> CountingSoundArray;
    Ref<AudioSource> audioSource;
    std::shared_ptr<const AudioClip> missshotAudio;
    Ref<Text> ScoreAnimationText;
    Ref<GameObject> ScoreAnimation;
    Ref<GameObject> missShot;
    // Set when the next wind display must draw a new wind (at set-up and when a round begins).
    bool changeWindSettings = false;

    void InitData(Level* currentData);
    void RefreshData();
    // isPlayer: the shooter is a human (false for the bot).
    void OnTargetHit(int score, bool isPlayer);
    void SetWindValues();

private:
    void ShowShotPopup(int score, bool isPlayer);
};

}  // namespace stel
