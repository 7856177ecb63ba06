#pragma once
// A hint that reads for a while, fades out and switches its object off; shown again from full. Counted in
// unscaled time, so the slowed bullet camera does not keep it up longer.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace stel {

class CanvasGroup;

class FadingHint : public MonoBehaviour {
public:
    float holdSeconds = 3.0f;
    float fadeSeconds = 0.6f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Ref<CanvasGroup> group_;
    float shownFor_ = 0.0f;
};

}  // namespace stel
