#pragma once
// The input state the game reads through Input, and the feeding side (InputDriver) that tests, the
// autoplayer and the platform layer write to. What is fed between frames takes effect at the start of
// the next frame; down and up edges last exactly one frame.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/input/ButtonState.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace stel {

class InputSystem : public EngineSystem {
public:
    // The running engine's input.
    static InputSystem& Current();
    // Axis units of a mouse drag or touch movement across the screen's height: a drag turns the view alike
    // on any screen, and at the default aiming sensitivity the view follows the pointer.
    static constexpr float kDragPerScreenHeight = 125.0f;
    // The height the drags are measured against until the display tells its own: the headless screen's.
    static constexpr float kDefaultScreenHeight = 720.0f;
    // Units per second at which the keys' part of an axis moves toward its target in GetAxis.
    static constexpr float kKeyAxisSensitivity = 3.0f;

    InputSystem();

    // Reading.
    float GetAxis(std::string_view name);
    float GetAxisRaw(std::string_view name);
    bool GetButton(std::string_view name);
    bool GetButtonDown(std::string_view name);
    bool GetButtonUp(std::string_view name);
    bool GetKey(KeyCode key) const { return Key(key).held(); }
    bool GetKeyDown(KeyCode key) const { return Key(key).down(); }
    bool GetKeyUp(KeyCode key) const { return Key(key).up(); }
    Vector3 mousePosition() const { return mousePosition_; }
    Vector2 mouseScrollDelta() const { return {0.0f, scroll_}; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool anyKey() const;

    // Feeding.
    void SetAxis(const std::string& name, float value);   // for the next frame only
    void HoldAxis(const std::string& name, float value);  // until held at another value (0 releases)
    void SetButton(const std::string& name, bool pressed);
    void SetKey(KeyCode key, bool pressed);
    void MoveMouse(Vector2 position);
    // The height in pixels of the surface the pointer moves over.
    void SetScreenHeight(float pixels);
    void Scroll(float delta);
    void FeedTouch(int fingerId, TouchPhase phase, Vector2 position);
    // Drops every held and queued input (focus lost, scene reset in tests).
    void ReleaseAll();

private:
    // Stepped by the engine.
    void FrameStart() override;

    struct VirtualButton {
        std::vector<KeyCode> keys;
        ButtonState fed;
        bool held = false, down = false, up = false;
    };
    enum class AxisSource { Fed, MouseX, MouseY, Scroll };
    struct VirtualAxis {
        AxisSource source = AxisSource::Fed;
        KeyCode negative = KeyCode::None, positive = KeyCode::None;
        std::vector<float> queued;  // one value per coming frame
        float pulse = 0.0f;         // this frame's fed value
        float held = 0.0f;
        float smoothedKeys = 0.0f;  // the keys' part eases in and out; fed values do not
    };
    struct TouchEvent {
        int fingerId;
        TouchPhase phase;
        Vector2 position;
    };

    const ButtonState& Key(KeyCode key) const;
    VirtualButton* FindButton(std::string_view name);
    VirtualAxis* FindAxis(std::string_view name);
    // Fed, held, mouse and wheel contributions.
    float FedValue(const VirtualAxis& axis) const;
    float KeyValue(const VirtualAxis& axis) const;
    float Combine(const VirtualAxis& axis, float keys) const;
    void AdvanceTouches();
    void AdvanceMouse();
    void AdvanceAxes();
    void AddButton(const std::string& name, std::vector<KeyCode> keys);
    void AddAxis(const std::string& name, AxisSource source, KeyCode negative = KeyCode::None,
                 KeyCode positive = KeyCode::None);

    // Game code looks its controls up by name several times a frame: hashed, and found by a view.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    template <typename T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    std::unordered_map<KeyCode, ButtonState> keys_;
    ByName<VirtualButton> buttons_;
    ByName<VirtualAxis> axes_;
    std::set<std::string, std::less<>> reportedUnknown_;
    Vector3 mousePosition_;
    std::optional<Vector2> queuedMouse_;
    Vector2 mouseDelta_;
    float screenHeight_ = kDefaultScreenHeight;
    float queuedScroll_ = 0.0f, scroll_ = 0.0f;
    std::vector<TouchEvent> touchEvents_;
    std::vector<Touch> touches_;
    std::optional<int> primaryFinger_;  // the touch that also acts as the mouse
};

}  // namespace stel
