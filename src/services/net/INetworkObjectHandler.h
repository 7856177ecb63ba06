#pragma once
// What the client hands to the object layer: remote objects, remote calls, stream values and scene
// loads. The engine layer implements it; tests can too.
#include <string>

#include "services/net/NetMessageInfo.h"
#include "services/net/NetMessages.h"
#include "services/net/NetValue.h"

namespace stel {

class INetworkObjectHandler {
public:
    virtual ~INetworkObjectHandler() = default;
    virtual void OnRemoteInstantiate(const ObjectInfo& object) = 0;
    virtual void OnRemoteDestroy(int32_t viewId) = 0;
    virtual void OnRpc(const std::string& method, const NetArgs& args, const NetMessageInfo& info) = 0;
    virtual void OnState(const NetArgs& values, const NetMessageInfo& info) = 0;
    virtual void OnSceneLoadRequested(const std::string& sceneName) = 0;
};

}  // namespace stel
