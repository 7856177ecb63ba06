/*
 * Ties engine objects to network ids through one map from view id to NetworkView. FrameStart pumps
 * the client, whose events come back through the On... methods and look up their view there;
 * FrameEnd collects stream values from the same map and sends them. Local and remote instantiation
 * both end in Spawn, which fills the map, while Destroy, OnRemoteDestroy and Unregister take
 * entries out.
 */
#include "services/net/NetworkSystem.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "services/net/NetConvert.h"
#include "services/net/NetworkClient.h"

namespace stel {
namespace {

GameObject* FindTemplate(const std::string& name) {
    for (const auto& object : Engine::Get().templateScene()->objects())
        if (object->name == name) return object.get();
    return nullptr;
}

}  // namespace

NetworkSystem::NetworkSystem() : client_(NetworkClient::Instance()) {
    // The stored settings: the build's server address, unless the environment or a flag says otherwise.
    NetworkSettings settings = client_.Settings();
    // SetAddress changes nothing when it returns false, so an address that does not parse leaves
    // the client's settings as they were.
    if (settings.SetAddress(Settings::GetString("serverAddress"))) client_.SetSettings(settings);
    client_.SetObjectHandler(this);
    // Offline the room keeps the scene's clock, so a match is timed alike whenever it is played.
    client_.SetOfflineClock([] { return static_cast<double>(Time::realtimeSinceLevelLoad); });
}

// The client is process-wide and holds a raw pointer to this handler, so the pointer must be
// cleared before this object goes.
NetworkSystem::~NetworkSystem() {
    client_.SetObjectHandler(nullptr);
    client_.SetOfflineClock(nullptr);
}

NetworkSystem& NetworkSystem::Get() {
    return Engine::Get().GetSystem<NetworkSystem>();
}

void NetworkSystem::FrameStart() {
    client_.Service();
}

void NetworkSystem::FrameEnd() {
    if (Time::realtimeSinceStartup < nextStreamTime_) return;
    // Counted from now, not from the missed due time, so a long frame brings no burst: at rate 10
    // a write at 2.03 s allows the next from 2.13 s.
    nextStreamTime_ = Time::realtimeSinceStartup + 1.0f / sendRate;
    WriteStreams();
}

void NetworkSystem::WriteStreams() {
    // Offline, or alone in the room, there is nobody to read a stream.
    if (client_.OfflineMode() || !client_.CurrentRoom() || client_.CurrentRoom()->PlayerCount() < 2) return;
    for (auto& [viewId, view] : views_) {
        // An entry can outlast its view, and its Ref then reads as null.
        if (!view) continue;
        NetArgs values = view->WriteState(client_.Time());
        if (!values.empty()) client_.SendState(viewId, values);
    }
}

GameObject* NetworkSystem::Spawn(const ObjectInfo& object) {
    GameObject* original = FindTemplate(object.templateName);
    if (!original) {
        spdlog::error("net: no template named {}", object.templateName);
        return nullptr;
    }
    GameObject* copy = GameObject::Instantiate(original, FromNet(object.position), FromNet(object.rotation));
    NetworkView* view = copy->GetComponent<NetworkView>();
    if (!view) view = copy->AddComponent<NetworkView>();
    view->Bind(object.viewId, object.ownerActor);
    // The key must equal the id just bound, since Unregister finds the entry by the view's own id.
    views_[object.viewId] = view;
    return copy;
}

GameObject* NetworkSystem::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                       uint8_t group) {
    // Checked before the client is asked, or the others could get an object that has no copy here.
    if (!FindTemplate(templateName)) {
        spdlog::error("net: no template named {}", templateName);
        return nullptr;
    }
    auto object = client_.Instantiate(templateName, ToNet(position), ToNet(rotation), group);
    return object ? Spawn(*object) : nullptr;
}

void NetworkSystem::Destroy(GameObject* object) {
    if (!object) return;
    // An object without a view is destroyed locally and nothing is sent.
    if (NetworkView* view = object->GetComponent<NetworkView>()) {
        client_.DestroyObject(view->viewID());
        Unregister(view);
    }
    Object::Destroy(object);
}

NetworkView* NetworkSystem::FindView(int32_t viewId) const {
    auto it = views_.find(viewId);
    return it == views_.end() ? nullptr : it->second.get();
}

void NetworkSystem::Unregister(NetworkView* view) {
    auto it = views_.find(view->viewID());
    // Erases this view's own entry or a dead one; if the id now belongs to another view, that
    // entry stays.
    if (it != views_.end() && (it->second.get() == view || !it->second)) views_.erase(it);
}

void NetworkSystem::OnRemoteInstantiate(const ObjectInfo& object) {
    // A repeated announcement of a live id must not make a second copy.
    if (FindView(object.viewId)) return;
    Spawn(object);
}

void NetworkSystem::OnRemoteDestroy(int32_t viewId) {
    NetworkView* view = FindView(viewId);
    if (!view) return;
    views_.erase(viewId);
    Object::Destroy(view->gameObject());
}

void NetworkSystem::OnRpc(const std::string& method, const NetArgs& args, const NetMessageInfo& info) {
    if (NetworkView* view = FindView(info.viewId))
        view->ReceiveRpc(method, args, info);
    else
        spdlog::warn("net: remote call {} for unknown view {}", method, info.viewId);
}

void NetworkSystem::OnState(const NetArgs& values, const NetMessageInfo& info) {
    // State for an unknown view is dropped without a log line, unlike a remote call.
    if (NetworkView* view = FindView(info.viewId)) view->ReceiveState(values, info);
}

void NetworkSystem::OnSceneLoadRequested(const std::string& sceneName) {
    if (!SceneManager::Exists(sceneName)) {
        spdlog::error("net: no scene named {}", sceneName);
        return;
    }
    SceneManager::LoadScene(sceneName);
}

}  // namespace stel
