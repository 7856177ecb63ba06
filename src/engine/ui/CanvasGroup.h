#pragma once
// Fades and switches off the input of a whole subtree at once.
#include "engine/core/Behaviour.h"

namespace stel {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one no longer count for its subtree.
    bool ignoreParentGroups = false;

    // Whether the groups on obj and above let its widgets take input / be hit.
    static bool AllowsInteraction(const GameObject* obj);
    static bool AllowsRaycasts(const GameObject* obj);
    // The product of the alphas on obj and above, for drawing.
    static float EffectiveAlpha(const GameObject* obj);
};

}  // namespace stel
