#pragma once
// Joins the network client to the engine: services it at the start of every frame so callbacks run on
// the main thread before the behaviours update, creates and destroys network objects from the engine's
// templates, routes remote calls and stream values to their views, writes the owners' streams at the
// send rate, and loads the scenes the master client loads. The offline clock follows the engine's, and
// the client connects to the server address of the game settings.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "services/net/INetworkObjectHandler.h"
#include "services/net/NetworkView.h"

namespace stel {

class GameObject;
class NetworkClient;

class NetworkSystem : public EngineSystem, public INetworkObjectHandler {
public:
    NetworkSystem();
    ~NetworkSystem() override;
    // The running engine's network system, made on first use.
    static NetworkSystem& Get();

    // Copies the template of that name and gives it a view owned by the local player; the others get
    // their copy through the server. Null outside a room or without such a template.
    GameObject* Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                            uint8_t group = 0);
    // Destroys a network object here and on the other clients (owner or master client only).
    void Destroy(GameObject* object);
    NetworkView* FindView(int32_t viewId) const;
    void Unregister(NetworkView* view);

    float sendRate = 10.0f;  // stream serialisations per second

    void OnRemoteInstantiate(const ObjectInfo& object) override;
    void OnRemoteDestroy(int32_t viewId) override;
    void OnRpc(const std::string& method, const NetArgs& args, const NetMessageInfo& info) override;
    void OnState(const NetArgs& values, const NetMessageInfo& info) override;
    void OnSceneLoadRequested(const std::string& sceneName) override;

private:
    // Stepped by the engine.
    void FrameStart() override;
    void FrameEnd() override;

    GameObject* Spawn(const ObjectInfo& object);
    void WriteStreams();

    NetworkClient& client_;
    std::map<int32_t, Ref<NetworkView>> views_;
    float nextStreamTime_ = 0;
};

}  // namespace stel
