#pragma once
// The one seedable random generator of the game.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace stel {

class Random {
public:
    static void InitState(std::uint32_t seed) { Generator().seed(seed); }
    // An integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
    }
    // A float in [min, maxInclusive].
    static float Range(float min, float maxInclusive) {
        if (maxInclusive <= min) return min;
        return min + (maxInclusive - min) * value();
    }
    // A float in [0, 1].
    static float value() {
        return static_cast<float>(Generator()() - std::mt19937::min()) /
               static_cast<float>(std::mt19937::max() - std::mt19937::min());
    }
    static Vector2 insideUnitCircle() {
        float a = Range(0.0f, 2.0f * Mathf::PI), r = std::sqrt(value());
        return {r * std::cos(a), r * std::sin(a)};
    }
    static Vector3 onUnitSphere() {
        float z = Range(-1.0f, 1.0f), a = Range(0.0f, 2.0f * Mathf::PI), s = std::sqrt(1.0f - z * z);
        return {s * std::cos(a), s * std::sin(a), z};
    }
    static Vector3 insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }
    static std::mt19937& Generator() {
        static std::mt19937 generator(5489u);
        return generator;
    }
};

}  // namespace stel
