/*
 * Keeps the clock of one clip and reports which of its events each step passes over. Start resets
 * the clock, Advance moves it and gathers event names through Collect, and Raise, which uses no
 * playback state, delivers one name to an object's behaviours. The clip is held by plain pointer,
 * so it must stay alive until Stop or another Start.
 */
#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventHandlers.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

void ClipPlayback::Start(const AnimationClip* clip) {
    clip_ = clip;
    time_ = total_ = 0.0f;
    finished_ = false;
}

float ClipPlayback::normalizedTime() const {
    return clip_ && clip_->length > 0.0f ? total_ / clip_->length : 0.0f;
}

// The range leaves out from and takes in to, so back-to-back steps report an event once;
// includeFrom adds the lower end for a step that begins a pass.
void ClipPlayback::Collect(float from, float to, bool includeFrom, std::vector<std::string>& out) const {
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& e : clip_->events)
        if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) due.push_back(&e);
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (auto* e : due)
        out.push_back(e->functionName);
}

std::vector<std::string> ClipPlayback::Advance(float dt) {
    std::vector<std::string> events;
    if (!playing() || dt <= 0.0f) return events;
    const float length = std::max(clip_->length, 0.0f);
    bool atStart = total_ == 0.0f;
    float from = time_;
    total_ += dt;
    time_ += dt;
    if (clip_->wrapMode == WrapMode::Loop && length > 0.0f) {
        // A long step can cross the end several times. With length 1, time 0.9 and dt 0.3, the
        // first pass takes events after 0.9 up to 1.0, then the clock drops to 0.2 and the last
        // Collect takes 0 to 0.2.
        while (time_ >= length) {
            Collect(from, length, atStart, events);
            time_ -= length;
            from = 0.0f;
            atStart = true;
        }
        Collect(from, time_, atStart, events);
        return events;
    }
    time_ = std::min(time_, length);
    Collect(from, time_, atStart, events);
    if (total_ >= length && clip_->wrapMode == WrapMode::Once) finished_ = true;
    return events;
}

bool ClipPlayback::Raise(GameObject& object, const std::string& functionName) {
    // A handler may destroy the object, so it is checked again before each behaviour and before
    // the error is logged.
    Ref<GameObject> alive(&object);
    std::vector<Ref<MonoBehaviour>> behaviours;
    for (MonoBehaviour* b : object.GetComponents<MonoBehaviour>())
        behaviours.emplace_back(b);
    bool handled = false;
    for (Ref<MonoBehaviour>& ref : behaviours) {
        if (!alive) return false;
        auto* handlers = dynamic_cast<AnimationEventHandlers*>(ref.get());
        if (handlers && handlers->HandleAnimationEvent(functionName)) handled = true;
    }
    if (!handled && alive)
        Debug::LogError("AnimationEvent '" + functionName +
                        "' has no receiver! Are you missing a component?");
    return static_cast<bool>(alive);
}

}  // namespace stel
