#pragma once
// One level button of the level grids: its number, lock state and stars.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Sprite.h"

namespace stel {

class Text;
class Image;
class Button;
struct PlayerDataSerializeable;

class LevelUIController : public MonoBehaviour {
public:
    int levelID = 1;
    Ref<GameObject> currentImage;
    Ref<GameObject> freeLockedImage;
    Ref<GameObject> lockImage;
    Ref<Button> levelButton;
    Ref<Text> levelNoText;
    std::vector<Ref<Image>> starsList;
    std::vector<SpritePtr> starsSpriteList;  // earned, not earned
    PlayerDataSerializeable* playerData = nullptr;

    void OnEnable() override;
    void RefreshState();

private:
    void ShowStars(const std::vector<int32_t>& stars, bool shown);
};

}  // namespace stel
