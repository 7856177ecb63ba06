#pragma once
// Small building blocks for sounds made in code: tones, sweeps and noise with an envelope, mixed and
// joined into a buffer of mono samples.
#include <cstdint>
#include <vector>

namespace stel {

class SoundSynth {
public:
    static constexpr int kRate = 44100;
    enum class Wave { Sine, Square, Triangle };

    // A tone gliding from f0 to f1 Hz, with a linear attack and an exponential decay (time constant).
    static std::vector<float> Sweep(float f0, float f1, float seconds, float attack, float decay,
                                    Wave wave = Wave::Sine);
    static std::vector<float> Tone(float hz, float seconds, float attack, float decay,
                                   Wave wave = Wave::Sine) {
        return Sweep(hz, hz, seconds, attack, decay, wave);
    }
    // Noise through a one-pole low-pass (0..1, 1 = no filtering), with an exponential decay.
    static std::vector<float> Noise(float seconds, float decay, float lowPass, std::uint32_t seed);

    // Adds b into a, starting offset seconds in, scaled by gain; a grows to fit.
    static void MixInto(std::vector<float>& a, const std::vector<float>& b, float offset, float gain = 1.0f);
    // Scales so the loudest sample is peak.
    static void Normalize(std::vector<float>& s, float peak);
};

}  // namespace stel
