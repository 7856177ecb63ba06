#pragma once
// A sound in memory: mono samples in [-1, 1] at a sample rate.
#include <memory>
#include <string>
#include <vector>

namespace stel {

class AudioClip {
public:
    AudioClip(std::string clipName, std::vector<float> monoSamples, int sampleRate = 44100)
        : name(std::move(clipName)), frequency(sampleRate), samples(std::move(monoSamples)) {}

    std::string name;
    int frequency;
    std::vector<float> samples;

    float length() const { return frequency > 0 ? static_cast<float>(samples.size()) / frequency : 0.0f; }
};

}  // namespace stel
