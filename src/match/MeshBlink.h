#pragma once
// Blinks a target part after a hit: six times on and off, 0.3 s each, then hidden.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class MeshRenderer;

class MeshBlink : public MonoBehaviour {
public:
    static constexpr int Blinks = 6;
    static constexpr float BlinkHalfPeriod = 0.3f;
    Ref<MeshRenderer> meshrenderer;
    int count = 0;

    void Blink();

private:
    Routine BlinkRoutine();
};

}  // namespace stel
