#pragma once
// The ears of the scene. Its volume scales every sound the game plays; the sound setting sets it to 1 or 0.
#include "engine/core/Behaviour.h"

namespace stel {

class AudioListener : public Behaviour {
public:
    static inline float volume = 1.0f;
    static inline bool pause = false;
};

}  // namespace stel
