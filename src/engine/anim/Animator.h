#pragma once
// A state machine of clips driven by parameters: states play their clip (length, events, sampler),
// transitions move between states when their condition holds. Runs in scaled time times speed, and
// only while enabled, so disabling it freezes the motion.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorIK.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Animator : public MonoBehaviour {
public:
    using Condition = std::function<bool(Animator&)>;

    Animator() = default;
    // A copy has the same states, transitions, parameters and hand goals and starts in its default
    // state; a copy made with its object bends the copy's own bones.
    Animator(const Animator& other);

    float speed = 1.0f;

    // The first state added is the default one, entered at the first update.
    void AddState(const std::string& stateName, AnimationClip clip = {});
    void AddTransition(const std::string& from, const std::string& to, Condition condition);
    void Play(const std::string& stateName, float normalizedTime = 0.0f);
    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& stateName) const { return current_ == stateName; }
    float currentStateNormalizedTime() const { return playback_.normalizedTime(); }

    void SetInteger(const std::string& name, int value) { ints_[name] = value; }
    int GetInteger(const std::string& name) const { return Get(ints_, name); }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const { return Get(floats_, name); }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const { return Get(bools_, name); }
    void SetTrigger(const std::string& name) { triggers_[name] = true; }
    void ResetTrigger(const std::string& name) { triggers_[name] = false; }
    bool GetTrigger(const std::string& name) const { return Get(triggers_, name); }
    // For conditions: true once per SetTrigger.
    bool ConsumeTrigger(const std::string& name);

    void Update() override;

    // The inverse-kinematics pass: after each pose, the object's AnimatorIKHandlers set the hand goals,
    // then each goal's chain bends toward its target by the goal's weights.
    void SetIKChain(AvatarIKGoal goal, Transform* upper, Transform* lower, Transform* end);
    void SetIKPosition(AvatarIKGoal goal, Vector3 position) { Goal(goal).position = position; }
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation; }
    void SetIKPositionWeight(AvatarIKGoal goal, float weight) {
        Goal(goal).positionWeight = Mathf::Clamp01(weight);
    }
    void SetIKRotationWeight(AvatarIKGoal goal, float weight) {
        Goal(goal).rotationWeight = Mathf::Clamp01(weight);
    }
    const IKGoal& GetIKGoal(AvatarIKGoal goal) const { return goals_[GoalIndex(goal)]; }

private:
    static int GoalIndex(AvatarIKGoal goal) { return goal == AvatarIKGoal::LeftHand ? 0 : 1; }
    IKGoal& Goal(AvatarIKGoal goal) { return goals_[GoalIndex(goal)]; }
    void RunIKPass();
    IKGoal goals_[2];
    struct Transition {
        std::string from, to;
        Condition condition;
    };
    template <typename T>
    static T Get(const std::map<std::string, T>& values, const std::string& name) {
        auto it = values.find(name);
        return it == values.end() ? T{} : it->second;
    }
    void Enter(const std::string& stateName, float normalizedTime);
    void TakeTransition();

    std::map<std::string, AnimationClip> states_;
    std::string defaultState_;
    std::vector<Transition> transitions_;
    std::map<std::string, int> ints_;
    std::map<std::string, float> floats_;
    std::map<std::string, bool> bools_, triggers_;
    std::string current_;
    ClipPlayback playback_;
    int session_ = 0;
};

}  // namespace stel
