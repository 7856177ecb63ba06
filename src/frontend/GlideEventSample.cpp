/*
 * Writes one log line when a tween starts and another when it completes.
 */
#include "frontend/GlideEventSample.h"

#include "engine/core/Debug.h"

namespace stel {

void GlideEventSample::OnStartEvent() {
    Debug::Log("Tween Started!");
}
void GlideEventSample::OnCompleteEvent() {
    Debug::Log("Tween Completed!");
}

}  // namespace stel
