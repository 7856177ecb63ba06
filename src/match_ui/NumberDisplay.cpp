/*
 * Moves a label from a start amount to a target, working out each shown value from the start and
 * the time used so far, so cut-off fractions do not add up.
 */
#include "match_ui/NumberDisplay.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace stel {

void NumberDisplay::SetTargetValue(int startAmount, int target, float duration,
                                   std::function<void()> onComplete) {
    m_Current = m_Start = startAmount;
    m_Target = target;
    m_Duration = duration;
    m_Timer = 0.0f;
    m_DurationTimer = 0.0f;
    m_OnComplete = std::move(onComplete);
    ShowCurrent();
}

void NumberDisplay::Update() {
    if (m_Current == m_Target || m_DurationTimer > m_Duration) return;
    m_Timer += Time::deltaTime;
    while (m_Timer >= m_SecondsBetweenUpdate && m_Current != m_Target) {
        m_Timer -= m_SecondsBetweenUpdate;
        m_DurationTimer += m_SecondsBetweenUpdate;
        const float progress = m_Duration > 0.0f ? std::min(1.0f, m_DurationTimer / m_Duration) : 1.0f;
        // The cast cuts toward zero. From 0 to 10 over 1 second, steps of 0.125 show 1, 2, 3 and
        // then 5.
        m_Current = m_Start + static_cast<int>(progress * static_cast<float>(m_Target - m_Start));
        ShowCurrent();
        if (m_Current == m_Target && m_OnComplete) m_OnComplete();
    }
}

void NumberDisplay::ShowCurrent() {
    if (m_TextBox) m_TextBox->text = std::to_string(m_Current);
}

}  // namespace stel
