/*
 * Plays the commands of script one at a time, advanced by Update once per call. Step hands the
 * current command to its method, which returns true when the command is complete and false to be
 * called again on the next update. A method that needs several updates keeps its place in phase_,
 * and its time in elapsed_ and phaseStart_; NextStep clears the first two for the next command.
 * Fail and the end of the script both go through Finish, which sets done_ and reports the outcome
 * through onDone.
 */
#include "uiscript/UiScriptRunner.h"

#include "autoplay/Autoplayer.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/EventSystem.h"
#include "match/GamePlayController.h"
#include "match/MConstants.h"
#include "uiscript/UiButtonFinder.h"

namespace stel {

namespace {
std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

std::string LabelList() {
    std::string out;
    for (const std::string& label : UiButtonFinder::VisibleLabels())
        out += (out.empty() ? "" : ", ") + Quoted(label);
    return out.empty() ? "(none)" : out;
}

std::string Seconds(float s) {
    std::string text = std::to_string(s);
    // "1.500000" becomes "1.5". For "10.000000" the erasing stops at the point, which the next
    // line removes, so the zero of 10 survives.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + " s";
}
}  // namespace

void UiScriptRunner::Update() {
    if (done_) return;
    ScriptInput::SizeCanvasesToScreen();
    matches_.Update();
    // Reached on the update after the last step, or on the first one for an empty script, which
    // passes.
    if (step_ >= script.commands.size()) return Finish(true, {});
    // Unscaled time, so waits and limits keep running when the game slows or pauses its own clock.
    elapsed_ += Time::unscaledDeltaTime;
    if (Step(script.commands[step_])) NextStep();
}

void UiScriptRunner::NextStep() {
    ++step_;
    elapsed_ = 0.0f;
    phase_ = 0;
}

bool UiScriptRunner::Step(const UiCommand& c) {
    switch (c.kind) {
        case Kind::Click:
        case Kind::Hold:
            // A click leaves seconds at 0, so Hold serves both.
            return Hold(c);
        case Kind::Expect:
            return Expect(c);
        case Kind::Wait:
            return elapsed_ >= c.seconds;
        case Kind::Type:
            return Type(c);
        case Kind::Key:
            return Key(c);
        case Kind::Drag:
            return Drag(c);
        case Kind::Press:
            return PressAt(c);
        case Kind::Release:
            return ReleaseAt(c);
        case Kind::Scroll:
            return Scroll(c);
        case Kind::Layout:
            return Layout();
        case Kind::Autoplay:
            return Autoplay(c);
        case Kind::Screenshot:
            return Screenshot(c);
    }
    return true;
}

// A click is a hold of no time: pressed in one frame, released in the next.
bool UiScriptRunner::Hold(const UiCommand& c) {
    if (phase_ == 0) return Press(c);
    // Counted from the press, not from the start of the step: a button found after 2 s and held
    // for 1.5 s is let go at 3.5 s.
    if (elapsed_ - phaseStart_ < c.seconds) return false;
    input_.Release(point_);
    return true;
}

bool UiScriptRunner::Press(const UiCommand& c) {
    UiButtonFinder::Result found = UiButtonFinder::Find(c.text);
    if (!found.button) {
        // The button may not be up yet, so the search is repeated on each update until the limit;
        // the refusal reported is that of the last search.
        if (elapsed_ < WaitLimit) return false;
        return Fail("no button " + Quoted(c.text) + " to press within " + Seconds(WaitLimit) + ": " +
                    found.refusal);
    }
    // Kept for Hold, so the release lands where the press did even if the button has moved or
    // gone.
    point_ = found.screen;
    input_.Press(point_);
    phaseStart_ = elapsed_;
    phase_ = 1;
    return false;
}

bool UiScriptRunner::Expect(const UiCommand& c) {
    if (UiButtonFinder::LabelShown(c.text)) return true;
    if (elapsed_ < WaitLimit) return false;
    return Fail("no label showed " + Quoted(c.text) + " within " + Seconds(WaitLimit));
}

bool UiScriptRunner::Type(const UiCommand& c) {
    // Fails at once, without waiting: an earlier step has to give a field the focus.
    if (!EventSystem::current().focused()) return Fail("no input field has the focus");
    input_.Type(c.text);
    return true;
}

bool UiScriptRunner::Key(const UiCommand& c) {
    // Down on the first update and up on the second; the increment below returns false, then true.
    input_.Key(c.key, phase_ == 0);
    return phase_++ > 0;
}

bool UiScriptRunner::Drag(const UiCommand& c) {
    Vector2 from = ScriptInput::FromTopLeft(c.from), to = ScriptInput::FromTopLeft(c.to);
    // The press takes phase 0, the moves phases 1 to DragFrames, the release the one after. With 4
    // move frames the pointer passes 1/4, 2/4, 3/4 and 4/4 of the way, and the step takes 6
    // updates.
    if (phase_ == 0)
        input_.Press(from);
    else if (phase_ <= DragFrames)
        input_.MoveTo(Vector2::Lerp(from, to, static_cast<float>(phase_) / DragFrames));
    else
        input_.Release(to);
    return phase_++ > DragFrames;
}

// The pointer stays down after this step, while the script goes on, until a release lets it go.
bool UiScriptRunner::PressAt(const UiCommand& c) {
    // held_ outlives the step, as NextStep leaves it alone; ReleaseAt needs it as the start of its
    // path.
    held_ = ScriptInput::FromTopLeft(c.from);
    input_.Press(*held_);
    return true;
}

// Moves the held pointer to the point as a drag does, and lets it go there.
bool UiScriptRunner::ReleaseAt(const UiCommand& c) {
    if (!held_) return Fail("nothing is pressed: a press step comes first");
    Vector2 to = ScriptInput::FromTopLeft(c.to);
    if (phase_ < DragFrames) {
        // Raised before the move, as the press already put the pointer at the start: the moves run
        // from 1/DragFrames of the way to the full way, and the release follows on the next
        // update.
        ++phase_;
        input_.MoveTo(Vector2::Lerp(*held_, to, static_cast<float>(phase_) / DragFrames));
        return false;
    }
    input_.Release(to);
    // Emptied so that another release without a new press fails.
    held_.reset();
    return true;
}

bool UiScriptRunner::Scroll(const UiCommand& c) {
    input_.Wheel(ScriptInput::FromTopLeft(c.from), c.steps);
    return true;
}

bool UiScriptRunner::Layout() {
    const std::vector<LayoutFault> faults = LayoutCheck::Run();
    if (faults.empty()) return true;
    // Faults are tolerated for the first LayoutSettle seconds, and the check runs again on each
    // update; one result without faults is enough to pass.
    if (elapsed_ < LayoutSettle) return false;
    std::string list;
    for (const LayoutFault& f : faults)
        list += "\n  " + f.ToString();
    return Fail(std::to_string(faults.size()) + " layout faults at " + std::to_string(Screen::width) + "x" +
                std::to_string(Screen::height) + ":" + list);
}

bool UiScriptRunner::Autoplay(const UiCommand& c) {
    // Phase 0 waits for a match and starts the autoplayer on it; phase 1 waits for that player to
    // finish, under its own, separate limit.
    if (phase_ == 1) {
        if (player_ && player_->finished()) {
            Destroy(player_.get());
            return true;
        }
        if (elapsed_ - phaseStart_ < MatchLimit) return false;
        return Fail("the match did not end within " + Seconds(MatchLimit));
    }
    Ref<GamePlayController> match = GamePlayController::instance;
    // A match that is already over does not count, so a leftover game-over screen is not taken for
    // the match to play.
    if (!match || MConstants::isGameOver) {
        if (elapsed_ < WaitLimit) return false;
        return Fail("no match to play began within " + Seconds(WaitLimit));
    }
    player_ = gameObject()->AddComponent<Autoplayer>();
    player_->skill = c.skill.value_or(1.0f);
    // The reward is left on the game-over screen for later script steps to claim.
    player_->claimReward = false;
    // match is captured by value, so the report goes with the match it was started on and not with
    // whatever instance holds by then.
    player_->onFinished = [this, match](const MatchReport& report) { matches_.Add(report, match.get()); };
    phaseStart_ = elapsed_;
    phase_ = 1;
    return false;
}

bool UiScriptRunner::Screenshot(const UiCommand& c) {
    ScreenCapture& capture = ScreenCapture::current();
    if (capture.windowOpen())
        capture.Request(c.text);
    else
        Debug::LogWarning("No screenshot without a window: " + c.text);
    // The step passes without a window too, so the same script can run headless.
    return true;
}

bool UiScriptRunner::Fail(const std::string& why) {
    // Reads the current command, so it may be called only while a step is running.
    const UiCommand& c = script.commands[step_];
    Finish(false, "line " + std::to_string(c.line) + ": " + c.source + ": " + why +
                      "\nvisible labels: " + LabelList());
    // Returned so that a step can end with "return Fail(...)": false keeps Update from moving on
    // to the next step.
    return false;
}

void UiScriptRunner::Finish(bool passed, const std::string& failure) {
    // Stops later updates from stepping again or reporting a second outcome.
    done_ = true;
    if (player_) Destroy(player_.get());
    // Before the reports are copied into the outcome, so the last match is completed in them.
    matches_.Close();
    UiScriptOutcome outcome{passed, failure, matches_.reports()};
    if (onDone) onDone(outcome);
}

}  // namespace stel
