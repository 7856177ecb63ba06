#pragma once
// A HUD over the showcase range with one of every widget the renderer draws, and a scope view.
namespace stel {

class Camera;

class ShowcaseHud {
public:
    // The widgets: score bar, stars, wind, a button, a toggle, a slider, an input field with the focus,
    // an open drop-down and a scroll list.
    static void BuildWidgets();
    // The scope: narrows the camera onto the middle target and lays the round view and reticle over it.
    static void BuildScope(Camera& camera);
};

}  // namespace stel
