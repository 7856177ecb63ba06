#pragma once
// One player's panel in a two-shooter match: name, flag, avatar, sliding score and quick-chat bubbles.
#include <memory>

#include "match/PlayerPanel.h"

namespace stel {

class Text;
class Image;
class Material;
class PlayerController;
class SlidingNumber;

class PlayerUIController : public PlayerPanel {
public:
    Ref<PlayerController> infoController;
    Ref<Text> nameText;
    std::shared_ptr<Material> mCountryFlag;  // its main texture is the flag
    Ref<Image> flagImage;                    // the same flag on the canvas
    Ref<Text> ScoreText;
    Ref<Text> healthDecreamentText;
    Ref<SlidingNumber> slidingNumber;
    Ref<Image> awatarImg;
    Ref<Image> emojiImage;  // inside its own bubble object
    Ref<Text> msgText;      // inside its own bubble object

    void InitData(PlayerController* pInfoController) override;
    void RefreshData(int hitPower) override;
    void ShowPrivateMessage(int msgId, bool isTextMsg) override;
};

}  // namespace stel
