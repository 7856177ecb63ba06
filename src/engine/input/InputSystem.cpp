/*
 * Turns input fed between frames into a state that holds steady while the frame runs. SetAxis,
 * SetButton, SetKey, MoveMouse, Scroll and FeedTouch queue what they get, and FrameStart moves
 * those queues into the current state, keys before the buttons and axes that read them. HoldAxis,
 * SetScreenHeight and ReleaseAll write their members at once. GetAxis and GetButton find a control
 * by name and read the state FrameStart left, while touches also drive the mouse and its left
 * button.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace stel {

InputSystem& InputSystem::Current() {
    return Engine::Get().GetSystem<InputSystem>();
}

namespace {
// Stands in for keys that were never fed, so a const lookup can return a reference without adding
// an entry to the map.
const ButtonState kReleased;
}  // namespace

// The names the game can ask for from the start. The feeders index the maps directly, so feeding a
// name not listed here creates a control without keys.
InputSystem::InputSystem() {
    AddButton("Fire", {KeyCode::Mouse0});
    AddButton("Fire1", {KeyCode::LeftControl, KeyCode::Mouse0});
    AddButton("Zoom", {});  // the touch kit's zoom control
    AddButton("Cancel Shot", {KeyCode::Mouse1});
    AddButton("Jump", {KeyCode::Space});
    AddButton("Submit", {KeyCode::Return});
    AddButton("Cancel", {KeyCode::Escape});
    AddAxis("Mouse X", AxisSource::MouseX);
    AddAxis("Mouse Y", AxisSource::MouseY);
    AddAxis("Mouse ScrollWheel", AxisSource::Scroll);
    // The first key pulls toward -1 and the second toward +1; both together give 0.
    AddAxis("Horizontal", AxisSource::Fed, KeyCode::A, KeyCode::D);
    AddAxis("Vertical", AxisSource::Fed, KeyCode::S, KeyCode::W);
    AddAxis("Joystick Move X", AxisSource::Fed, KeyCode::LeftArrow, KeyCode::RightArrow);
    AddAxis("Joystick Move Y", AxisSource::Fed, KeyCode::DownArrow, KeyCode::UpArrow);
}

void InputSystem::AddButton(const std::string& name, std::vector<KeyCode> keys) {
    buttons_[name].keys = std::move(keys);
}

void InputSystem::AddAxis(const std::string& name, AxisSource source, KeyCode negative, KeyCode positive) {
    VirtualAxis& axis = axes_[name];
    axis.source = source;
    axis.negative = negative;
    axis.positive = positive;
}

// ---- the frame ----------------------------------------------------------------------------------

void InputSystem::FrameStart() {
    AdvanceTouches();
    // Keys advance first: the button loop and AdvanceAxes read them through GetKey and would
    // otherwise lag a frame behind.
    for (auto& [key, state] : keys_)
        state.Advance();
    for (auto& [name, button] : buttons_) {
        button.fed.Advance();
        // Edges come from the combined state, not from single keys. With LeftControl held on
        // "Fire1", pressing Mouse0 as well gives no second down, and up comes only when the last
        // source lets go.
        bool wasHeld = button.held;
        button.held = button.fed.held() || std::any_of(button.keys.begin(), button.keys.end(),
                                                       [&](KeyCode k) { return GetKey(k); });
        button.down = button.held && !wasHeld;
        button.up = !button.held && wasHeld;
    }
    AdvanceMouse();
    AdvanceAxes();
}

void InputSystem::AdvanceMouse() {
    Vector2 now(mousePosition_.x, mousePosition_.y);
    // Only the last position queued since the previous frame counts. With none queued, next equals
    // now and the delta is zero.
    Vector2 next = queuedMouse_.value_or(now);
    queuedMouse_.reset();
    mouseDelta_ = next - now;
    mousePosition_ = Vector3(next);
    scroll_ = std::exchange(queuedScroll_, 0.0f);
}

void InputSystem::AdvanceAxes() {
    for (auto& [name, axis] : axes_) {
        axis.pulse = 0.0f;
        // One queued value is used per frame, and values are not summed: 0.5 and 0.2 fed before
        // the same frame read as 0.5 now and 0.2 in the next frame.
        if (!axis.queued.empty()) {
            axis.pulse = axis.queued.front();
            axis.queued.erase(axis.queued.begin());
        }
        // Unscaled time keeps the easing independent of the game's time scale. At 0.1 s a frame, a
        // pressed key goes 0.3, 0.6, 0.9, 1.0.
        axis.smoothedKeys = Mathf::MoveTowards(axis.smoothedKeys, KeyValue(axis),
                                               kKeyAxisSensitivity * Time::unscaledDeltaTime);
    }
}

void InputSystem::AdvanceTouches() {
    // Finished touches were readable for one frame and leave before the new events apply, so the
    // same finger can begin again.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    // Fingers still down count as resting unless an event below says otherwise.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    // One event per finger per frame, so a tap shows both its beginning and its end.
    std::vector<TouchEvent> later;
    std::set<int> moved;
    for (const TouchEvent& e : touchEvents_) {
        // A second event of the same finger waits for the next frame, in its original order. Began
        // and Ended fed together show as Began now and Ended a frame later.
        if (!moved.insert(e.fingerId).second) {
            later.push_back(e);
            continue;
        }
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (it == touches_.end()) {
            // A finger that is not down can only begin. Moves and ends that arrive after
            // ReleaseAll has cleared the touches are dropped here.
            if (e.phase != TouchPhase::Began) continue;
            touches_.push_back({e.fingerId, e.position, Vector2::zero(), TouchPhase::Began});
        } else {
            it->deltaPosition = e.position - it->position;
            it->position = e.position;
            // A repeated Began for a finger already down counts as a move, so no second touch
            // appears under the same id.
            it->phase = e.phase == TouchPhase::Began ? TouchPhase::Moved : e.phase;
        }
    }
    touchEvents_ = std::move(later);
}

// ---- reading ------------------------------------------------------------------------------------

const ButtonState& InputSystem::Key(KeyCode key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? kReleased : it->second;
}

// Buttons are checked as well as keys, since a button can be held by SetButton with no key down.
// Axes do not count.
bool InputSystem::anyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const auto& k) { return k.second.held(); }) ||
           std::any_of(buttons_.begin(), buttons_.end(), [](const auto& b) { return b.second.held; });
}

InputSystem::VirtualButton* InputSystem::FindButton(std::string_view name) {
    auto it = buttons_.find(name);
    if (it != buttons_.end()) return &it->second;
    // The emplace succeeds only the first time, so a lookup repeated every frame logs one error.
    if (reportedUnknown_.emplace(name).second)
        Debug::LogError("Input Button " + std::string(name) + " is not setup.");
    return nullptr;
}

InputSystem::VirtualAxis* InputSystem::FindAxis(std::string_view name) {
    auto it = axes_.find(name);
    if (it != axes_.end()) return &it->second;
    if (reportedUnknown_.emplace(name).second)
        Debug::LogError("Input Axis " + std::string(name) + " is not setup.");
    return nullptr;
}

float InputSystem::KeyValue(const VirtualAxis& axis) const {
    return (GetKey(axis.positive) ? 1.0f : 0.0f) - (GetKey(axis.negative) ? 1.0f : 0.0f);
}

float InputSystem::Combine(const VirtualAxis& axis, float keys) const {
    float value = FedValue(axis) + keys;
    // An axis without a negative key is not clamped, so look and wheel deltas may exceed 1. On a
    // key axis, a stick held at 0.8 plus a pressed key gives 1, not 1.8.
    return axis.negative == KeyCode::None ? value : Mathf::Clamp(value, -1.0f, 1.0f);
}

float InputSystem::FedValue(const VirtualAxis& axis) const {
    float value = axis.pulse + axis.held;
    // Only a drag turns the view; the jump to where a press lands does not.
    bool dragging = Key(KeyCode::Mouse0).held() && !Key(KeyCode::Mouse0).down();
    // Pixels become axis units relative to the screen's height: a drag of 72 pixels on a 720 pixel
    // screen adds 12.5.
    const float dragScale = kDragPerScreenHeight / screenHeight_;
    switch (axis.source) {
        case AxisSource::MouseX:
            if (dragging) value += mouseDelta_.x * dragScale;
            break;
        case AxisSource::MouseY:
            if (dragging) value += mouseDelta_.y * dragScale;
            break;
        case AxisSource::Scroll:
            value += scroll_;
            break;
        case AxisSource::Fed:
            break;
    }
    return value;
}

// Uses the eased key value, while GetAxisRaw takes the keys at once as -1, 0 or 1. Fed and mouse
// parts are the same in both.
float InputSystem::GetAxis(std::string_view name) {
    VirtualAxis* axis = FindAxis(name);
    return axis ? Combine(*axis, axis->smoothedKeys) : 0.0f;
}

float InputSystem::GetAxisRaw(std::string_view name) {
    VirtualAxis* axis = FindAxis(name);
    return axis ? Combine(*axis, KeyValue(*axis)) : 0.0f;
}

bool InputSystem::GetButton(std::string_view name) {
    VirtualButton* b = FindButton(name);
    return b && b->held;
}

bool InputSystem::GetButtonDown(std::string_view name) {
    VirtualButton* b = FindButton(name);
    return b && b->down;
}

bool InputSystem::GetButtonUp(std::string_view name) {
    VirtualButton* b = FindButton(name);
    return b && b->up;
}

// ---- feeding ------------------------------------------------------------------------------------

void InputSystem::SetAxis(const std::string& name, float value) {
    axes_[name].queued.push_back(value);
}

void InputSystem::HoldAxis(const std::string& name, float value) {
    axes_[name].held = value;
}

void InputSystem::SetButton(const std::string& name, bool pressed) {
    buttons_[name].fed.Queue(pressed);
}

void InputSystem::SetKey(KeyCode key, bool pressed) {
    keys_[key].Queue(pressed);
}

void InputSystem::MoveMouse(Vector2 position) {
    queuedMouse_ = position;
}

void InputSystem::SetScreenHeight(float pixels) {
    // At least one pixel, because FedValue divides by it.
    screenHeight_ = std::max(pixels, 1.0f);
}

void InputSystem::Scroll(float delta) {
    // Steps add up until the next frame takes the sum.
    queuedScroll_ += delta;
}

void InputSystem::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
    // Searching from the back finds the finger's latest queued event. A move merges only into a
    // move, so it never slips past a Began or Ended: Began, Moved, Moved becomes Began and one
    // Moved at the last position.
    auto last = std::find_if(touchEvents_.rbegin(), touchEvents_.rend(),
                             [&](const TouchEvent& e) { return e.fingerId == fingerId; });
    if (phase == TouchPhase::Moved && last != touchEvents_.rend() && last->phase == TouchPhase::Moved)
        last->position = position;  // moves within one frame add up to one
    else
        touchEvents_.push_back({fingerId, phase, position});
    // The first finger down also drives the mouse, so touch plays as drag-and-release does.
    if (phase == TouchPhase::Began && !primaryFinger_) primaryFinger_ = fingerId;
    // Other fingers stay plain touches. If the first lifts while a second is down, the second does
    // not take over the mouse, since only a Began claims it.
    if (primaryFinger_ != fingerId) return;
    MoveMouse(position);
    if (phase == TouchPhase::Began) SetKey(KeyCode::Mouse0, true);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
        SetKey(KeyCode::Mouse0, false);
        primaryFinger_.reset();
    }
}

void InputSystem::ReleaseAll() {
    for (auto& [key, state] : keys_)
        state = ButtonState();
    for (auto& [name, button] : buttons_) {
        button.fed = ButtonState();
        // Clearing held along with the edges keeps the next FrameStart from seeing a release, so
        // no up edge follows.
        button.held = button.down = button.up = false;
    }
    for (auto& [name, axis] : axes_) {
        axis.queued.clear();
        axis.pulse = axis.held = axis.smoothedKeys = 0.0f;
    }
    touchEvents_.clear();
    touches_.clear();
    primaryFinger_.reset();
    queuedScroll_ = scroll_ = 0.0f;
    mouseDelta_ = Vector2::zero();
}

}  // namespace stel
