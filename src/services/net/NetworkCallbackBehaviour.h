#pragma once
// Base of the game components that receive the network callbacks. While enabled it is a callback
// target of the client; the callbacks arrive on the main thread at the start of a frame, or offline
// at once. A subclass that overrides OnEnable or OnDisable calls these too.
#include "engine/core/MonoBehaviour.h"
#include "services/net/INetworkCallbacks.h"
#include "services/net/NetworkView.h"

namespace stel {

class NetworkCallbackBehaviour : public MonoBehaviour, public INetworkCallbacks {
public:
    NetworkCallbackBehaviour() = default;
    NetworkCallbackBehaviour(const NetworkCallbackBehaviour& other) : MonoBehaviour(other) {}

    void OnEnable() override;
    void OnDisable() override;

    // The object's network view, when it has one.
    NetworkView* networkView() const { return GetComponent<NetworkView>(); }
};

}  // namespace stel
