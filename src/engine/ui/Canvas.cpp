/*
 * Works out which canvases are roots, in what order they draw, and how many pixels one canvas unit
 * takes. Sizing the roots goes through the same ordered list, and the unit conversions in the
 * header divide by the scale computed here.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace stel {

// Walks to the top of the hierarchy without stopping, so the last canvas found is the outermost.
// Disabled canvases count too, so one inside a disabled outer canvas is not a root.
Canvas* Canvas::RootOf(const GameObject* obj) {
    Canvas* found = nullptr;
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>()) found = c;
    return found;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> found;
    for (Scene* scene : Engine::Get().loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Canvas* c : root->GetComponentsInChildren<Canvas>())
                if (c->enabled() && RootOf(c->gameObject()) == c) found.push_back(c);
    // The sort is stable so that equal orders keep scene order.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

void Canvas::SizeRootCanvases(Vector2 pixels) {
    for (Canvas* canvas : RootCanvasesInDrawOrder())
        canvas->SetScreenSize(pixels);
}

float Canvas::scaleFactor() const {
    Vector2 screen = screenSize();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    // The smaller ratio wins: 2560x1080 against 1920x1080 gives min(1.33, 1) = 1, so the canvas
    // becomes 2560 units wide.
    if (scaleMode == ScaleMode::Expand)
        return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
    // Blended in log space, so a screen twice as wide and half as high keeps the scale at 1.
    float w = std::log2(screen.x / referenceResolution.x);
    float h = std::log2(screen.y / referenceResolution.y);
    return std::exp2(Mathf::LerpUnclamped(w, h, Mathf::Clamp01(matchWidthOrHeight)));
}

}  // namespace stel
