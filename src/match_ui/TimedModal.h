#pragma once
// A modal that runs a call after a span of unscaled time, for pauses that must not stretch with
// slow motion.
#include <functional>

#include "match_ui/Modal.h"

namespace stel {

class TimedModal : public Modal {
public:
    static inline Ref<TimedModal> s_instance;

    void Awake() override;
    void Update() override;
    void SetupTimer(float timer, std::function<void()> callback);

    bool isTiming() const { return m_IsTiming; }

private:
    float m_Timer = 0.0f;
    std::function<void()> m_Callback;
    bool m_IsTiming = true;
};

}  // namespace stel
