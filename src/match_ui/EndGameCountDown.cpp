/*
 * Counts down in Update once StartCountDown has armed it, rewriting the text when the whole second
 * changes and calling back when time runs out.
 */
#include "match_ui/EndGameCountDown.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace stel {

void EndGameCountDown::Awake() {
    m_CountDown = gameObject()->GetComponent<Text>();
    gameObject()->SetActive(deactiveOnStart);
}

void EndGameCountDown::StartCountDown(float time, std::function<void()> callback) {
    m_Time = time;
    m_CountDownFinished = std::move(callback);
    // No shown value is negative, so the first ShowSeconds writes the text whatever the previous
    // count ended on.
    m_LastDisplayedTime = -1;
    gameObject()->SetActive(true);
    m_CountingDown = true;
    ShowSeconds();
}

void EndGameCountDown::Update() {
    if (!m_CountingDown) return;
    m_Time -= Time::deltaTime;
    ShowSeconds();
    if (m_Time > 0.0f) return;
    // Cleared before the callback, which therefore already sees countingDown() as false.
    m_CountingDown = false;
    FireEvent();
}

void EndGameCountDown::FireEvent() {
    if (m_CountDownFinished) m_CountDownFinished();
}

void EndGameCountDown::ShowSeconds() {
    // 2.1 seconds left shows 3; a last frame that overshoots zero still shows 0.
    const int seconds = std::max(0, static_cast<int>(std::ceil(m_Time)));
    if (seconds == m_LastDisplayedTime) return;
    m_LastDisplayedTime = seconds;
    if (m_CountDown) m_CountDown->text = std::to_string(seconds);
}

}  // namespace stel
