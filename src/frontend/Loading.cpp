/*
 * Starts a timer on enable that reveals the back button, and cancels it on disable so it can't
 * fire afterwards.
 */
#include "frontend/Loading.h"

#include "engine/core/GameObject.h"

namespace stel {

void Loading::OnEnable() {
    SetActiveIfAlive(flagSytem, true);
    SetActiveIfAlive(backButton, false);
    Invoke("OfferWayBack", kWayBackSeconds, [this] { SetActiveIfAlive(backButton, true); });
}

void Loading::OnDisable() {
    SetActiveIfAlive(flagSytem, false);
    CancelInvoke("OfferWayBack");
}

}  // namespace stel
