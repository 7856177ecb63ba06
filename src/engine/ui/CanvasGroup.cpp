/*
 * Works out how canvas groups affect an object by walking from it up to the root. All three
 * queries share that walk and differ in their visitor: the two permission checks stop at the first
 * group that refuses, while the alpha query visits on and multiplies. An object with no groups is
 * allowed everything and has alpha 1.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace stel {

namespace {
// Visits the enabled groups from obj upwards until one ignores its parents or visit returns false.
template <typename Fn>
bool AllGroups(const GameObject* obj, Fn visit) {
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent()) {
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return false;
            // Tested after the visit, so the group that ignores its parents still counts itself.
            if (g->ignoreParentGroups) return true;
        }
    }
    return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
    return AllGroups(obj, [](const CanvasGroup& g) { return g.interactable; });
}

bool CanvasGroup::AllowsRaycasts(const GameObject* obj) {
    return AllGroups(obj, [](const CanvasGroup& g) { return g.blocksRaycasts; });
}

float CanvasGroup::EffectiveAlpha(const GameObject* obj) {
    float a = 1.0f;
    AllGroups(obj, [&a](const CanvasGroup& g) {
        // Nested groups of 0.5 and 0.5 give 0.25.
        a *= g.alpha;
        return true;
    });
    return a;
}

}  // namespace stel
