#pragma once
// Draws the house adverts of the ad network: the full-screen card of the advert on screen (a promoted
// game, a countdown and a close button; a rewarded one pays when its countdown ends) and a strip while
// a banner shows. It only reads the network and passes on the player's close.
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
    Ref<GameObject> bannerStrip;
    Ref<Image> bannerIcon;
    Ref<Text> bannerText;

    void Update() override;
    // The card's CLOSE button.
    void Close();

    static std::string CountdownText(const AdShowing& showing);

private:
    void Fill(const AdShowing& showing);
    void ShowBannerStrip(bool shown);

    int filledSequence_ = -1;
};

}  // namespace stel
