#pragma once
// Plays a UI script one step at a time, driven by the frame loop: each frame the current step looks at
// the screen and acts through the script's mouse and keyboard, or waits. Waits count the game's
// unscaled time, so headless runs go as fast as the machine allows and a slowed bullet camera does
// not stretch them. The first step that fails ends the script with a message naming its line, the
// command and the labels on the screen at that moment.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "uiscript/ScriptInput.h"
#include "uiscript/ScriptMatchLog.h"
#include "uiscript/UiScript.h"

namespace stel {

class Autoplayer;

struct UiScriptOutcome {
    bool passed = false;
    std::string failure;               // when not passed
    std::vector<MatchReport> matches;  // every match autoplayed, in order
};

class UiScriptRunner : public MonoBehaviour {
public:
    // How long a click, hold or expect waits for its button or label, and autoplay for a match.
    static constexpr float WaitLimit = 20.0f;
    // How long an autoplayed match may take.
    static constexpr float MatchLimit = 900.0f;
    // Frames a drag takes from its first point to its last.
    static constexpr int DragFrames = 10;
    // How long a layout step lets the screen settle (a panel sliding in, a burst of coins) before the
    // faults still there fail it.
    static constexpr float LayoutSettle = 3.0f;

    UiScript script;
    // Called once, when the last step has passed or one has failed.
    std::function<void(const UiScriptOutcome&)> onDone;

    void Update() override;
    bool done() const { return done_; }

private:
    using Kind = UiCommand::Kind;
    // One frame of the current step; true once it is over.
    bool Step(const UiCommand& c);
    bool Press(const UiCommand& c);
    bool Hold(const UiCommand& c);
    bool Expect(const UiCommand& c);
    bool Type(const UiCommand& c);
    bool Key(const UiCommand& c);
    bool Drag(const UiCommand& c);
    bool PressAt(const UiCommand& c);
    bool ReleaseAt(const UiCommand& c);
    bool Scroll(const UiCommand& c);
    bool Layout();
    bool Autoplay(const UiCommand& c);
    bool Screenshot(const UiCommand& c);
    // Ends the script at the current step; false, so a step can return it.
    bool Fail(const std::string& why);
    void Finish(bool passed, const std::string& failure);
    void NextStep();

    size_t step_ = 0;
    float elapsed_ = 0.0f;  // unscaled seconds in the current step
    int phase_ = 0;         // how far the current step has got
    Vector2 point_;         // where the current press is
    std::optional<Vector2> held_;  // where a press step left the pointer down
    float phaseStart_ = 0.0f;
    ScriptInput input_;
    ScriptMatchLog matches_;
    Ref<Autoplayer> player_;
    bool done_ = false;
};

}  // namespace stel
