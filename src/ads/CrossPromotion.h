#pragma once
// The cross-promotion panel: one promoted game with name, slogan and rating, rotating every 5 s while
// the panel exists; the banner gives way while it is open.
#include <string>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Image;
class Text;

class CrossPromotion : public MonoBehaviour {
public:
    static constexpr float kRotateSeconds = 5.0f;

    Ref<Image> myIconImage, rectangleImage;
    Ref<Text> gameName, punchLine, rating;
    std::string bundleID;
    int randomIndex = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Pick();
    void Install();
    void Close();
};

}  // namespace stel
