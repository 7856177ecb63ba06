#include "NetworkCallbackBehaviour.h"

#include "NetworkClient.h"
#include "NetworkSystem.h"

namespace stel {

void NetworkCallbackBehaviour::OnEnable() {
    NetworkSystem::Get();
    NetworkClient::Instance().AddCallbackTarget(this);
}

void NetworkCallbackBehaviour::OnDisable() {
    NetworkClient::Instance().RemoveCallbackTarget(this);
}

}  // namespace stel
