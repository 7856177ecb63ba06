#pragma once
// A pop-up that rises from where it is shown and fades away, then switches its object off: a shot's score
// leaving the struck ring. Counted in unscaled time, so the slowed bullet camera does not hold it up.
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace stel {

class CanvasGroup;
class RectTransform;

class RiseAndFade : public MonoBehaviour {
public:
    float seconds = 1.2f;       // from shown to gone
    float risePixels = 140.0f;  // canvas units risen in that time
    float fadeSeconds = 0.5f;   // the end of it, fading out

    // The next showing starts at this anchored place instead of the one it was built at.
    void StartFrom(Vector2 anchored) { startFrom_ = anchored; }
    float shownFor() const { return shownFor_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Pose();

    Ref<RectTransform> rect_;
    Ref<CanvasGroup> group_;
    Vector2 builtAt_;
    std::optional<Vector2> startFrom_;
    Vector2 start_;
    float shownFor_ = 0.0f;
};

}  // namespace stel
