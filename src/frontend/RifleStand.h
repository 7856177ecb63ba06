#pragma once
// Keeps the menu's rifle models in the free place the screen on show leaves for them: the stand goes
// under the first of its slots that shows, as large as the slot holds, and is hidden while none shows,
// so no screen draws its buttons and labels over a rifle.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Camera;
class RectTransform;

class RifleStand : public MonoBehaviour {
public:
    Ref<Camera> view;
    Ref<GameObject> stand;                  // holds the models
    std::vector<Ref<RectTransform>> slots;  // in order of precedence
    float distance = 2.4f;                  // of the stand in front of the camera, metres
    Vector2 modelSize{1.6f, 0.4f};          // metres the largest model takes, seen from the side

    void LateUpdate() override;
    // The slot showing now, or null.
    RectTransform* ShownSlot() const;
};

}  // namespace stel
