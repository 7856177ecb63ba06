#pragma once
// The network identity of a network-instantiated object: its view id, its owner, whether it is mine,
// its remote calls by name and its state stream. Behaviours on the object register their handlers in
// Awake; a copy made from a template starts with none, so no handler ever points at another object.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "services/net/NetMessageInfo.h"
#include "services/net/NetMessages.h"
#include "services/net/NetPlayer.h"
#include "services/net/NetStream.h"

namespace stel {

class NetworkView : public MonoBehaviour {
public:
    using RpcHandler = std::function<void(const NetArgs& args, const NetMessageInfo& info)>;
    using Serializer = std::function<void(NetStream& stream, const NetMessageInfo& info)>;

    NetworkView() = default;
    NetworkView(const NetworkView& other) : MonoBehaviour(other) {}
    void OnDestroy() override;

    int32_t viewID() const { return viewId_; }
    int32_t ownerActorNr() const { return ownerActor_; }
    bool IsMine() const;
    // The owner as the room knows it; null when it has left.
    const NetPlayer* Owner() const;

    void RegisterRpc(const std::string& method, RpcHandler handler) { rpcs_[method] = std::move(handler); }
    // Sends a remote call to the others, or to all through the server (offline: to this client at once).
    bool RPC(const std::string& method, RpcTarget target, const NetArgs& args = {});
    // The state stream; the owner's serializer writes, the others' read.
    void SetSerializer(Serializer serializer) { serializer_ = std::move(serializer); }
    bool HasSerializer() const { return static_cast<bool>(serializer_); }

    // Called by the network system.
    void Bind(int32_t viewId, int32_t ownerActor) { viewId_ = viewId, ownerActor_ = ownerActor; }
    void ReceiveRpc(const std::string& method, const NetArgs& args, const NetMessageInfo& info);
    void ReceiveState(const NetArgs& values, const NetMessageInfo& info);
    // The owner's next stream values; empty when there is nothing to send.
    NetArgs WriteState(double serverTime);

private:
    int32_t viewId_ = 0;
    int32_t ownerActor_ = 0;
    std::map<std::string, RpcHandler> rpcs_;
    Serializer serializer_;
};

}  // namespace stel
