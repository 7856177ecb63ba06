#pragma once
// Shuffles random avatars onto its images, at once and every 2 s while enabled.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Image;

class SpriteAnimator : public MonoBehaviour {
public:
    std::vector<Ref<Image>> animatedImages;

    void OnEnable() override;

private:
    Routine Shuffle();
    void ShowRandomAvatars();
};

}  // namespace stel
