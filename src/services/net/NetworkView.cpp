/*
 * Ties one object to its view id and owner and passes its traffic on. Outgoing calls go through
 * the client under the view's id; incoming ones are matched by name to a registered handler. One
 * serializer serves both stream directions, and ownership decides which: the owner only writes,
 * everyone else only reads.
 */
#include "services/net/NetworkView.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"

namespace stel {

bool NetworkView::IsMine() const {
    const NetworkClient& client = NetworkClient::Instance();
    const NetPlayer* local = client.LocalPlayer();
    // An unbound view has owner 0; the last test keeps it from counting as mine even if the local
    // player's number is 0 too.
    return local && ownerActor_ == local->actorNumber && ownerActor_ != 0;
}

const NetPlayer* NetworkView::Owner() const {
    const NetRoom* room = NetworkClient::Instance().CurrentRoom();
    return room ? room->FindPlayer(ownerActor_) : nullptr;
}

bool NetworkView::RPC(const std::string& method, RpcTarget target, const NetArgs& args) {
    return NetworkClient::Instance().SendRpc(viewId_, method, target, args);
}

void NetworkView::ReceiveRpc(const std::string& method, const NetArgs& args, const NetMessageInfo& info) {
    auto it = rpcs_.find(method);
    if (it == rpcs_.end()) {
        spdlog::warn("net: no remote call {} on view {}", method, viewId_);
        return;
    }
    it->second(args, info);
}

void NetworkView::ReceiveState(const NetArgs& values, const NetMessageInfo& info) {
    // The owner's own state is authoritative, so values arriving for it are ignored.
    if (!serializer_ || IsMine()) return;
    NetStream stream = NetStream::ForReading(values);
    serializer_(stream, info);
}

NetArgs NetworkView::WriteState(double serverTime) {
    if (!serializer_ || !IsMine()) return {};
    NetStream stream = NetStream::ForWriting();
    serializer_(stream, NetMessageInfo{ownerActor_, serverTime, viewId_});
    return stream.Values();
}

void NetworkView::OnDestroy() {
    if (!Engine::Exists()) return;
    // FindSystem is used because NetworkSystem::Get() would create the system if there were none,
    // which is unwanted during destruction.
    if (auto* system = Engine::Get().FindSystem<NetworkSystem>()) system->Unregister(this);
}

}  // namespace stel
