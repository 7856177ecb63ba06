#pragma once
// Keeps its rectangle whole inside its parent's: the rectangle keeps the size it was laid out for and is
// scaled down evenly, never up, while the parent is smaller, so a screen laid out for one shape shows
// whole on another. Applied each frame after the updates and when enabled; Fit applies it at once.
#include "engine/core/MonoBehaviour.h"

namespace stel {

class ScaleToFit : public MonoBehaviour {
public:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};

}  // namespace stel
