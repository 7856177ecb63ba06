/*
 * Counts one timer down and runs its callback; a new SetupTimer call replaces whatever was
 * pending.
 */
#include "match_ui/TimedModal.h"

#include "engine/core/Time.h"

namespace stel {

void TimedModal::Awake() {
    s_instance = this;
    CloseModal();
}

void TimedModal::SetupTimer(float timer, std::function<void()> callback) {
    m_Timer = timer;
    m_Callback = std::move(callback);
    m_IsTiming = true;
}

void TimedModal::Update() {
    if (!m_IsTiming) return;
    m_Timer -= Time::unscaledDeltaTime;
    if (m_Timer > 0.0f) return;
    // Cleared first, so isTiming is already false inside the callback.
    m_IsTiming = false;
    if (m_Callback) m_Callback();
}

}  // namespace stel
