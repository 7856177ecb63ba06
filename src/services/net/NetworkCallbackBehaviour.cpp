/*
 * Registers the component with the client on enable, after a call to NetworkSystem::Get, and
 * removes it on disable.
 */
#include "services/net/NetworkCallbackBehaviour.h"

#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"

namespace stel {

void NetworkCallbackBehaviour::OnEnable() {
    NetworkSystem::Get();
    NetworkClient::Instance().AddCallbackTarget(this);
}

void NetworkCallbackBehaviour::OnDisable() {
    NetworkClient::Instance().RemoveCallbackTarget(this);
}

}  // namespace stel
