#pragma once
// Two-dimensional gradient noise in [0, 1], smooth in both coordinates, the same for the same point
// on every run.
namespace stel {

class PerlinNoise {
public:
    static float At(float x, float y);
};

}  // namespace stel
