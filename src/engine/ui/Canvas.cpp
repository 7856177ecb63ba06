#include "engine/ui/Canvas.h"

#include <cmath>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace stel {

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
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return found;
}

void Canvas::SizeRootCanvases(Vector2 pixels) {
    for (Canvas* canvas : RootCanvasesInDrawOrder())
        canvas->SetScreenSize(pixels);
}

float Canvas::scaleFactor() const {
    // Every rectangle's placement ends here; the logarithms are worked out again only when a setting moves.
    const Scaling now{screenSize(), referenceResolution, matchWidthOrHeight, scaleMode};
    if (now == scaling_) return scale_;
    scaling_ = now;
    scale_ = ScaleFor(now);
    return scale_;
}

float Canvas::ScaleFor(const Scaling& s) {
    if (s.reference.x <= 0 || s.reference.y <= 0 || s.screen.x <= 0 || s.screen.y <= 0) return 1.0f;
    if (s.mode == ScaleMode::Expand) return std::min(s.screen.x / s.reference.x, s.screen.y / s.reference.y);
    // Blended in log space, so a screen twice as wide and half as high keeps the scale at 1.
    float w = std::log2(s.screen.x / s.reference.x);
    float h = std::log2(s.screen.y / s.reference.y);
    return std::exp2(Mathf::LerpUnclamped(w, h, Mathf::Clamp01(s.match)));
}

}  // namespace stel
