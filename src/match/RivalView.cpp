/*
 * Places one camera relative to a seat and aims it at a target; the camera object's active flag is
 * the only state, and with no camera set watching() is false.
 */
#include "match/RivalView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace stel {

void RivalView::Watch(const Transform& seat, Vector3 target) {
    if (!view) return;
    Transform* eye = view->transform();
    eye->SetPosition(seat.TransformPoint(BehindTheShoulder));
    eye->LookAt(target);
    view->fieldOfView = FieldOfView;
    view->gameObject()->SetActive(true);
}

void RivalView::Stop() {
    if (view) view->gameObject()->SetActive(false);
}

bool RivalView::watching() const {
    return view && view->gameObject()->activeInHierarchy();
}

}  // namespace stel
