#pragma once
// The seconds left before a finished match leaves by itself, shown rounded up; calls back once at 0.
#include <functional>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Text;

class EndGameCountDown : public MonoBehaviour {
public:
    bool deactiveOnStart = false;  // true leaves the object shown when created

    void Awake() override;
    void Update() override;
    void StartCountDown(float time, std::function<void()> callback);
    // Calls the callback now, when set.
    void FireEvent();

    bool countingDown() const { return m_CountingDown; }

private:
    void ShowSeconds();

    float m_Time = 100.0f;
    int m_LastDisplayedTime = -1;
    bool m_CountingDown = false;
    Ref<Text> m_CountDown;
    std::function<void()> m_CountDownFinished;
};

}  // namespace stel
