/*
 * Computes sound samples from formulas: Sweep and Noise each fill a new buffer shaped by Envelope,
 * MixInto layers buffers, and Normalize sets the final loudness. Mixing does not clamp, so sums
 * can pass 1 until Normalize scales them down.
 */
#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace stel {

namespace {
constexpr float kTau = 6.28318530718f;

// Rises linearly while the decay already runs; at t equal to decay the exponential factor is about
// 0.37. A zero attack or decay switches that part off.
float Envelope(float t, float attack, float decay) {
    float rise = attack > 0.0f ? std::min(1.0f, t / attack) : 1.0f;
    return rise * (decay > 0.0f ? std::exp(-t / decay) : 1.0f);
}

float Shape(float phase, SoundSynth::Wave wave) {
    switch (wave) {
        case SoundSynth::Wave::Square:
            return std::sin(phase) >= 0.0f ? 0.6f : -0.6f;
        case SoundSynth::Wave::Triangle:
            // The arcsine of a sine swings between plus and minus pi/2, and 0.6366 is about 2/pi,
            // which brings it to -1..1.
            return std::asin(std::sin(phase)) * 0.6366f;
        case SoundSynth::Wave::Sine:
            break;
    }
    return std::sin(phase);
}
}  // namespace

std::vector<float> SoundSynth::Sweep(float f0, float f1, float seconds, float attack, float decay,
                                     Wave wave) {
    int n = static_cast<int>(seconds * kRate);
    std::vector<float> out(std::max(n, 0));
    float phase = 0.0f;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float hz = f0 + (f1 - f0) * (t / seconds);
        // Phase is summed sample by sample, so the wave stays continuous while the frequency
        // glides.
        phase += kTau * hz / kRate;
        out[i] = Shape(phase, wave) * Envelope(t, attack, decay);
    }
    return out;
}

std::vector<float> SoundSynth::Noise(float seconds, float decay, float lowPass, std::uint32_t seed) {
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    int n = static_cast<int>(seconds * kRate);
    std::vector<float> out(std::max(n, 0));
    float y = 0.0f;
    for (int i = 0; i < n; ++i) {
        // Moves y part of the way to the new random value: from 0, with lowPass 0.25 and a value
        // of 0.8, y becomes 0.2.
        y += lowPass * (white(random) - y);
        out[i] = y * Envelope(static_cast<float>(i) / kRate, 0.0005f, decay);
    }
    return out;
}

void SoundSynth::MixInto(std::vector<float>& a, const std::vector<float>& b, float offset, float gain) {
    std::size_t start = static_cast<std::size_t>(std::max(0.0f, offset) * kRate);
    if (a.size() < start + b.size()) a.resize(start + b.size(), 0.0f);
    for (std::size_t i = 0; i < b.size(); ++i)
        a[start + i] += b[i] * gain;
}

void SoundSynth::Normalize(std::vector<float>& s, float peak) {
    float loudest = 0.0f;
    for (float v : s)
        loudest = std::max(loudest, std::fabs(v));
    // A silent or empty buffer is left alone, which also avoids dividing by zero.
    if (loudest <= 0.0f) return;
    for (float& v : s)
        v *= peak / loudest;
}

}  // namespace stel
