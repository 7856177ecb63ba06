/*
 * Counts the time since it was enabled and derives the opacity from it, adding a CanvasGroup if
 * the object has none.
 */
#include "frontend/FadingHint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace stel {

void FadingHint::Awake() {
    group_ = GetComponent<CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<CanvasGroup>();
}

void FadingHint::OnEnable() {
    shownFor_ = 0.0f;
    if (group_) group_->alpha = 1.0f;
}

void FadingHint::Update() {
    shownFor_ += Time::unscaledDeltaTime;
    // With the defaults, 3.3 s gives 0.3 / 0.6 = 0.5, so half opacity; during the hold the value
    // is negative and clamps to 0.
    const float fading = fadeSeconds > 0.0f ? (shownFor_ - holdSeconds) / fadeSeconds : 1.0f;
    if (group_) group_->alpha = 1.0f - Mathf::Clamp01(fading);
    if (shownFor_ >= holdSeconds + fadeSeconds) gameObject()->SetActive(false);
}

}  // namespace stel
