/*
 * Plays one showing per enable: OnEnable fixes the start and zeroes the clock, and Update advances
 * it until Pose has no more to draw.
 */
#include "frontend/RiseAndFade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace stel {

void RiseAndFade::Awake() {
    rect_ = GetComponent<RectTransform>();
    if (rect_) builtAt_ = rect_->anchoredPosition;
    group_ = GetComponent<CanvasGroup>();
    if (!group_) group_ = gameObject()->AddComponent<CanvasGroup>();
}

void RiseAndFade::OnEnable() {
    start_ = startFrom_.value_or(builtAt_);
    // A StartFrom place serves one showing, so it must be set before the object is enabled.
    startFrom_.reset();
    shownFor_ = 0.0f;
    Pose();
}

void RiseAndFade::Update() {
    shownFor_ += Time::unscaledDeltaTime;
    if (shownFor_ >= seconds) {
        gameObject()->SetActive(false);
        return;
    }
    Pose();
}

void RiseAndFade::Pose() {
    const float t = seconds > 0.0f ? Mathf::Clamp01(shownFor_ / seconds) : 1.0f;
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // quick off the mark, slowing as it goes
    // Halfway through, eased is 0.75, so 105 of the 140 units are already risen.
    if (rect_) rect_->anchoredPosition = start_ + Vector2{0.0f, risePixels * eased};
    const float fading = fadeSeconds > 0.0f ? (shownFor_ - (seconds - fadeSeconds)) / fadeSeconds : 0.0f;
    if (group_) group_->alpha = 1.0f - Mathf::Clamp01(fading);
}

}  // namespace stel
