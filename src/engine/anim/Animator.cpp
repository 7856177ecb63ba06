/*
 * Runs a state machine whose states are clips. Each update enters the default state if none is
 * current, takes at most one transition, advances and samples the clip, bends the hand chains,
 * then raises the events. Conditions read the parameters that outside code sets. Enter is the one
 * way into a state and changes session_, so events left over from a state that a handler has just
 * changed are dropped.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace stel {

Animator::Animator(const Animator& other)
    : MonoBehaviour(other),
      speed(other.speed),
      // Copy-made, so inside a copy of a whole object the chains' bones are the copy's own.
      goals_{other.goals_[0], other.goals_[1]},
      states_(other.states_),
      defaultState_(other.defaultState_),
      transitions_(other.transitions_),
      ints_(other.ints_),
      floats_(other.floats_),
      bools_(other.bools_),
      triggers_(other.triggers_) {}

void Animator::AddState(const std::string& stateName, AnimationClip clip) {
    if (clip.name.empty()) clip.name = stateName;
    if (defaultState_.empty()) defaultState_ = stateName;
    states_[stateName] = std::move(clip);
}

void Animator::AddTransition(const std::string& from, const std::string& to, Condition condition) {
    transitions_.push_back({from, to, std::move(condition)});
}

// Reading the trigger clears it, even if the rest of the condition then fails, so a condition
// should test its other requirements first.
bool Animator::ConsumeTrigger(const std::string& name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end() || !it->second) return false;
    it->second = false;
    return true;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    if (!states_.contains(stateName)) {
        Debug::LogWarning("Animator.Play: State could not be found");
        return;
    }
    Enter(stateName, normalizedTime);
}

// The state must exist, since at() throws otherwise; callers check this or pass the default state.
// Entering the current state again restarts it.
void Animator::Enter(const std::string& stateName, float normalizedTime) {
    ++session_;
    current_ = stateName;
    const AnimationClip& clip = states_.at(stateName);
    playback_.Start(&clip);
    // Starting part way skips the events before that point.
    if (normalizedTime > 0.0f) playback_.Advance(normalizedTime * clip.length);
}

void Animator::TakeTransition() {
    for (Transition& t : transitions_) {
        // Transitions are tried in the order they were added, and the first whose condition holds
        // wins. One that leads to an unknown state is passed over.
        if (t.from != current_ || !states_.contains(t.to)) continue;
        Condition condition = t.condition;  // a condition may add transitions
        if (condition && condition(*this)) {
            Enter(t.to, 0.0f);
            return;
        }
    }
}

void Animator::SetIKChain(AvatarIKGoal goal, Transform* upper, Transform* lower, Transform* end) {
    Goal(goal).chain = {Ref<Transform>(upper), Ref<Transform>(lower), Ref<Transform>(end)};
}

// Handlers go first because they set the goals solved below. Goals keep their values between
// updates, so a weight stays in force until it is set again.
void Animator::RunIKPass() {
    for (auto* handler : gameObject()->GetComponents<MonoBehaviour>())
        if (auto* ik = dynamic_cast<AnimatorIKHandler*>(handler); ik && handler->isActiveAndEnabled())
            ik->OnAnimatorIK(0);
    for (const IKGoal& goal : goals_) {
        TwoBoneIK::Solve(goal.chain, goal.position, goal.positionWeight);
        // Applied after the chain is solved, starting from the rotation the end then has: a weight
        // of 0.5 turns it halfway to the goal.
        if (Transform* end = goal.chain.end.get(); end && goal.rotationWeight > 0.0f)
            end->SetRotation(Quaternion::Slerp(end->rotation(), goal.rotation, goal.rotationWeight));
    }
}

void Animator::Update() {
    if (current_.empty() && !defaultState_.empty()) Enter(defaultState_, 0.0f);
    // Comes before the advance, so a newly entered state is already posed in this frame.
    TakeTransition();
    const AnimationClip* clip = playback_.clip();
    std::vector<std::string> events;
    if (clip) {
        events = playback_.Advance(Time::deltaTime * speed);
        if (clip->sampler) clip->sampler(*gameObject(), playback_.time());
    }
    // Must follow the sampler, whose pose would otherwise overwrite the bent arms. It runs even
    // when no clip is set.
    RunIKPass();
    const int session = session_;
    for (const std::string& name : events)
        if (!ClipPlayback::Raise(*gameObject(), name) || session != session_) return;
}

}  // namespace stel
