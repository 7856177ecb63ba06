/*
 * Builds the game's sound clips from synthesised tones, sweeps and noise and hands them out by
 * name. Recipes maps each name to a function that returns samples, and Library runs all of them
 * once, on its first use, and keeps the finished clips. Get, CountingClips and Names read that one
 * library, so the first call to any of them pays for making every sound. A new sound needs only a
 * new entry in Recipes.
 */
#include "art/AudioClips.h"

#include <cmath>
#include <functional>
#include <map>

#include "engine/audio/SoundSynth.h"

namespace stel {

namespace {
using S = SoundSynth;
using Samples = std::vector<float>;
constexpr int kCountingClips = 10;

Samples Shot() {
    Samples s = S::Noise(0.6f, 0.07f, 0.55f, 7);
    S::MixInto(s, S::Sweep(140.0f, 45.0f, 0.35f, 0.001f, 0.08f), 0.0f, 0.9f);
    S::MixInto(s, S::Noise(0.5f, 0.18f, 0.08f, 11), 0.02f, 0.6f);  // the echo off the range
    // Normalising comes after the last layer, since each MixInto changes the peak.
    S::Normalize(s, 0.95f);
    return s;
}

Samples Counting(int points) {
    // Each point raises the pitch by two semitones: 1 point gives 523.25 Hz, 7 points give double
    // that, 1046.5 Hz, and 10 points about 1480 Hz. The 2.0f keeps the division in floating point;
    // in whole numbers the steps would be lost.
    float hz = 523.25f * std::pow(2.0f, (points - 1) * 2.0f / 12.0f);
    Samples s = S::Tone(hz, 0.35f, 0.004f, 0.12f);
    // The octave above sounds with the note, and the fifth above follows 0.06 s later.
    S::MixInto(s, S::Tone(hz * 2.0f, 0.35f, 0.004f, 0.06f), 0.0f, 0.35f);
    S::MixInto(s, S::Tone(hz * 1.5f, 0.25f, 0.004f, 0.08f), 0.06f, 0.4f);
    S::Normalize(s, 0.7f);
    return s;
}

// Plays the notes one after another, step seconds apart, and holds the last for lastHold. With a
// step of 0.12 each earlier note lasts 0.192 s, so it runs 0.072 s into the next and the line
// sounds joined.
Samples Arpeggio(std::initializer_list<float> notes, float step, float lastHold, S::Wave wave) {
    Samples s;
    float at = 0.0f;
    int i = 0, count = static_cast<int>(notes.size());
    for (float hz : notes) {
        // Counts up while comparing, so last is true for the final note alone.
        bool last = ++i == count;
        S::MixInto(s, S::Tone(hz, last ? lastHold : step * 1.6f, 0.01f, last ? lastHold * 0.4f : step, wave),
                   at, 0.5f);
        at += step;
    }
    S::Normalize(s, 0.7f);
    return s;
}

Samples Coins() {
    Samples s;
    // Six clinks 0.0833 s apart, alternating between two pitches from the higher one. The sixth
    // starts at 0.4165 s and ends just before the half second, so the resize below pads with
    // silence and cuts nothing.
    for (int i = 0; i < 6; ++i) {
        float hz = i % 2 ? 2637.0f : 3136.0f;
        S::MixInto(s, S::Tone(hz, 0.08f, 0.001f, 0.025f), i * 0.0833f, 0.5f);
    }
    s.resize(static_cast<std::size_t>(0.5f * S::kRate), 0.0f);  // exactly one beat, so it loops evenly
    S::Normalize(s, 0.5f);
    return s;
}

Samples Typewriter() {
    Samples s;
    for (int i = 0; i < 5; ++i)
        S::MixInto(s, S::Noise(0.02f, 0.004f, 0.9f, 30 + i), i * 0.06f, 0.6f);
    // The fifth strike starts at 0.24 s; a length of 0.3 s leaves the same 0.06 s step before the
    // loop's first strike comes round again.
    s.resize(static_cast<std::size_t>(0.3f * S::kRate), 0.0f);
    S::Normalize(s, 0.4f);
    return s;
}

// A bullet through a paper face on its board: a dull knock with a short rustle.
Samples Thud() {
    Samples s = S::Sweep(190.0f, 60.0f, 0.22f, 0.002f, 0.08f);
    S::MixInto(s, S::Noise(0.12f, 0.03f, 0.2f, 19), 0.0f, 0.5f);
    S::Normalize(s, 0.8f);
    return s;
}

// A bottle bursting: a bright crash and the high rings of the shards falling.
Samples Glass() {
    Samples s = S::Noise(0.3f, 0.06f, 1.0f, 23);
    const float shards[] = {2637.0f, 3520.0f, 4186.0f, 3135.9f, 4698.6f};
    // The rings start at 0.03, 0.075, 0.12, 0.165 and 0.21 s, so the last still sounds after the
    // 0.3 s crash is over.
    for (int i = 0; i < 5; ++i)
        S::MixInto(s, S::Tone(shards[i], 0.25f, 0.001f, 0.07f), 0.03f + 0.045f * i, 0.35f);
    S::Normalize(s, 0.8f);
    return s;
}

// A clay plate breaking: a hard crack with a short clink.
Samples PlateBreak() {
    Samples s = S::Noise(0.18f, 0.035f, 0.35f, 29);
    S::MixInto(s, S::Tone(910.0f, 0.12f, 0.001f, 0.04f), 0.0f, 0.4f);
    S::MixInto(s, S::Tone(1420.0f, 0.1f, 0.001f, 0.03f), 0.02f, 0.3f);
    S::Normalize(s, 0.8f);
    return s;
}

// A creature struck: a low, muffled thump.
Samples Creature() {
    Samples s = S::Sweep(120.0f, 45.0f, 0.3f, 0.004f, 0.12f);
    S::MixInto(s, S::Noise(0.15f, 0.05f, 0.08f, 31), 0.0f, 0.6f);
    S::Normalize(s, 0.8f);
    return s;
}

// A star awarded: a bright bell, its partials ringing out at different rates.
Samples Chime() {
    Samples s = S::Tone(1568.0f, 0.9f, 0.002f, 0.35f);
    S::MixInto(s, S::Tone(3136.0f, 0.6f, 0.002f, 0.18f), 0.0f, 0.35f);
    S::MixInto(s, S::Tone(4704.0f, 0.4f, 0.002f, 0.08f), 0.0f, 0.2f);
    S::MixInto(s, S::Tone(2093.0f, 0.7f, 0.004f, 0.25f), 0.05f, 0.45f);
    S::Normalize(s, 0.6f);
    return s;
}

// A win: three quick brass-like calls and a held major chord.
Samples Fanfare() {
    Samples s;
    const float calls[] = {392.0f, 392.0f, 523.25f};
    for (int i = 0; i < 3; ++i)
        S::MixInto(s, S::Tone(calls[i], 0.16f, 0.01f, 0.08f, S::Wave::Square), i * 0.14f, 0.3f);
    // The chord enters at 0.42 s, where a fourth call would have come (3 times 0.14). Each note is
    // laid down twice, as a square and as a triangle wave.
    for (float hz : {523.25f, 659.25f, 783.99f, 1046.5f}) {
        S::MixInto(s, S::Tone(hz, 1.0f, 0.02f, 0.45f, S::Wave::Square), 0.42f, 0.18f);
        S::MixInto(s, S::Tone(hz, 1.0f, 0.02f, 0.5f, S::Wave::Triangle), 0.42f, 0.3f);
    }
    S::Normalize(s, 0.7f);
    return s;
}

// Takes its samples by value, so a recipe of one sound can be levelled and returned in a single
// expression.
Samples Scaled(Samples s, float peak) {
    S::Normalize(s, peak);
    return s;
}

const std::map<std::string, std::function<Samples()>>& Recipes() {
    static const std::map<std::string, std::function<Samples()>> recipes = [] {
        std::map<std::string, std::function<Samples()>> r{
            {"shot", Shot},
            {"miss",
             [] { return Scaled(S::Sweep(420.0f, 140.0f, 0.45f, 0.01f, 0.25f, S::Wave::Triangle), 0.6f); }},
            {"coins", Coins},
            {"win",
             [] {
                 return Arpeggio({523.25f, 659.25f, 783.99f, 1046.5f}, 0.12f, 0.6f, S::Wave::Triangle);
             }},
            {"lose",
             [] {
                 return Arpeggio({392.0f, 311.13f, 261.63f}, 0.22f, 0.7f, S::Wave::Triangle);
             }},
            {"go",
             [] {
                 return Arpeggio({880.0f, 1318.5f}, 0.13f, 0.3f, S::Wave::Square);
             }},
            {"pop", [] { return Scaled(S::Sweep(300.0f, 950.0f, 0.12f, 0.002f, 0.05f), 0.6f); }},
            {"type", Typewriter},
            {"hit", Thud},
            {"glass", Glass},
            {"plate", PlateBreak},
            {"creature", Creature},
            {"chime", Chime},
            {"fanfare", Fanfare},
            {"click", [] { return Scaled(S::Tone(1800.0f, 0.04f, 0.001f, 0.01f), 0.4f); }},
        };
        // The lambda copies k, because the loop variable is gone by the time Library runs the
        // recipe.
        for (int k = 1; k <= kCountingClips; ++k)
            r["count_" + std::to_string(k)] = [k] { return Counting(k); };
        return r;
    }();
    return recipes;
}

// The static is filled once, and later calls return the same map, so clips are shared and never
// made twice.
const std::map<std::string, std::shared_ptr<const AudioClip>>& Library() {
    static const std::map<std::string, std::shared_ptr<const AudioClip>> clips = [] {
        std::map<std::string, std::shared_ptr<const AudioClip>> made;
        for (const auto& [name, recipe] : Recipes())
            made[name] = std::make_shared<AudioClip>(name, recipe());
        return made;
    }();
    return clips;
}
}  // namespace

std::shared_ptr<const AudioClip> AudioClips::Get(const std::string& name) {
    auto it = Library().find(name);
    return it == Library().end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<const AudioClip>> AudioClips::CountingClips() {
    std::vector<std::shared_ptr<const AudioClip>> out;
    // Goes by number and not by map order, in which "count_10" comes before "count_2".
    for (int k = 1; k <= kCountingClips; ++k)
        out.push_back(Get("count_" + std::to_string(k)));
    return out;
}

// The names come out in the map's text order.
std::vector<std::string> AudioClips::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Library())
        names.push_back(entry.first);
    return names;
}

}  // namespace stel
