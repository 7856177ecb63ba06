#pragma once
// A button that shows one promoted game's icon and opens its store page.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Image;
class Button;

class PromoButton : public MonoBehaviour {
public:
    Ref<Image> myIconImage;
    std::string bundleID;
    Ref<Button> button;
    int randomIndex = -1;
    bool RectangleIcon = false;  // show wide icons
    std::string promoName = "game";
    bool removeBanner = false;  // the banner gives way while the button shows

    void OnEnable() override;
    void OnDisable() override;
    void Pick();
    void OnClick();

private:
    bool clickAttached_ = false;
};

}  // namespace stel
