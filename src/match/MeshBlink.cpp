/*
 * Switches a mesh renderer on and off from a coroutine; six rounds of two 0.3 s waits take about
 * 3.6 s.
 */
#include "match/MeshBlink.h"

#include "engine/render/MeshRenderer.h"

namespace stel {

void MeshBlink::Blink() {
    count = 0;
    StartCoroutine(BlinkRoutine());
}

Routine MeshBlink::BlinkRoutine() {
    while (count < Blinks) {
        if (meshrenderer) meshrenderer->SetEnabled(true);
        co_await Wait(BlinkHalfPeriod);
        if (meshrenderer) meshrenderer->SetEnabled(false);
        co_await Wait(BlinkHalfPeriod);
        ++count;
    }
}

}  // namespace stel
