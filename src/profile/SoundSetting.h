#pragma once
// The player's sound setting made audible: every sound at full volume with sound on, silence with it off.
#include "engine/audio/AudioListener.h"

namespace stel {

struct SoundSetting {
    static void Apply(bool isSoundOn) { AudioListener::volume = isSoundOn ? 1.0f : 0.0f; }
};

}  // namespace stel
