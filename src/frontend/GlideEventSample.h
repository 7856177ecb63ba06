#pragma once
// Targets for a tween's start and completion events that say so in the log.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class GlideEventSample : public MonoBehaviour {
public:
    void OnStartEvent();
    void OnCompleteEvent();
};

}  // namespace stel
