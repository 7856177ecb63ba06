#pragma once
// Counts turns and rounds of a two-shooter match and shows the shot pop-ups.
#include <memory>
#include <vector>

#include "match/VersusScorePanel.h"

namespace stel {

class Text;
class AudioClip;
class AudioSource;
class GamePlayController;
class Level;

class OnlineUIController : public VersusScorePanel {
public:
    // The match's turn counter when it is this one, else null.
    static OnlineUIController* Of(const GamePlayController* game);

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

    void InitData(Level* currentData) override;
    void RefreshData();
    void OnTargetHit(int score, bool isPlayer) override;
    void SetWindValues();
    void PrepareTurnWind() override;
    void ShowWind() override;

private:
    void ShowShotPopup(int score, bool isPlayer);
};

}  // namespace stel
