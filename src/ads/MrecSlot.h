#pragma once
// Draws the medium rectangle of the ad network in the slot of a menu screen while the network shows
// it: the house advert of a promoted game, the next one of the catalogue each time it comes up.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Image;
class Text;

class MrecSlot : public MonoBehaviour {
public:
    Ref<GameObject> mrec;  // the drawn advert
    Ref<Image> icon;
    Ref<Text> gameName, punchLine;

    void Update() override;
    void OnDisable() override;

private:
    void Fill();

    bool shown_ = false;
    int shownCount_ = 0;
};

}  // namespace stel
