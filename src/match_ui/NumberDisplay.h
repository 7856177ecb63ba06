#pragma once
// A label that counts from one whole number to another in steps of m_SecondsBetweenUpdate.
#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class NumberDisplay : public MonoBehaviour {
public:
    float m_SecondsBetweenUpdate = 0.125f;
    Ref<Text> m_TextBox;

    void SetTargetValue(int startAmount, int target, float duration, std::function<void()> onComplete);
    void Update() override;

    int current() const { return m_Current; }

private:
    void ShowCurrent();

    int m_Start = 0;
    int m_Current = 0;
    int m_Target = 0;
    float m_Timer = 0.0f;
    float m_DurationTimer = 0.0f;
    float m_Duration = 1.0f;
    std::function<void()> m_OnComplete;
};

}  // namespace stel
