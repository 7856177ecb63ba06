#pragma once
// The game's sounds, made in code the first time any is asked for: "shot", "count_1" ... "count_10"
// (the score counting clips, rising in pitch), "miss", "coins" (loops), "win", "lose", "go", "pop",
// "type" (typewriter, loops), "hit" (a bullet through paper), "glass" (a bottle), "plate", "creature",
// "chime" (a star awarded), "fanfare" (a match won), "click".
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace stel {

class AudioClips {
public:
    // The clip of that name; null for an unknown name.
    static std::shared_ptr<const AudioClip> Get(const std::string& name);
    // The counting clips in order, clip k - 1 for a shot worth k points.
    static std::vector<std::shared_ptr<const AudioClip>> CountingClips();
    static std::vector<std::string> Names();
};

}  // namespace stel
