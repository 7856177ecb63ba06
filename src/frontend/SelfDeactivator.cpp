/*
 * The delayed call made on enabling is cancelled on disabling, so every enabling waits the full
 * time again.
 */
#include "frontend/SelfDeactivator.h"

namespace stel {

void SelfDeactivator::OnEnable() {
    if (isAutoPlay) Invoke("Deactive", timeToDeactive, [this] { gameObject()->SetActive(false); });
}

void SelfDeactivator::OnDisable() {
    CancelInvoke("Deactive");
}

}  // namespace stel
