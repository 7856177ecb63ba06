#pragma once
// Draws the house advert of the ad network on screen: a full-screen card of a promoted game with a
// countdown and a close button (a rewarded one pays when its countdown ends). It only reads the
// network and passes on the player's close. Banners keep their place in the network but are not drawn,
// so no screen loses a button under them; a medium rectangle is drawn in its slot (MrecSlot).
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Image;
class Text;
class AdShowing;

class AdOverlay : public MonoBehaviour {
public:
    Ref<GameObject> card;
    Ref<Image> icon;
    Ref<Text> kindText, gameName, punchLine, countdownText;

    void Update() override;
    // The platform's background and foreground reach the network's app-state listeners.
    void OnApplicationPause(bool paused) override;
    // The card's CLOSE button.
    void Close();

    static std::string CountdownText(const AdShowing& showing);

private:
    void Fill(const AdShowing& showing);

    int filledSequence_ = -1;
    bool inBackground_ = false;
};

}  // namespace stel
