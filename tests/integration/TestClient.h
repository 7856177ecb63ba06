/*
 * Lets a test drive real network clients from its own thread and check what reached them. Each
 * TestClient registers itself with the client it owns, and its handlers turn events into log lines
 * or stored values. PumpUntil services the clients in turn, then asks the test's condition, which
 * usually reads those records.
 */
#pragma once
// A network client wired to one log of everything it receives, and a pump that services several
// clients until a condition holds or a bounded time runs out.
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "services/net/NetworkClient.h"
#include "tests/services/net/RecordingCallbacks.h"

namespace stel {

class TestClient : public RecordingCallbacks, public INetworkObjectHandler {
public:
    // The client is handed this object's address, so a TestClient must stay where it was built;
    // the tests hold theirs through unique_ptr. Connecting is left to the test.
    explicit TestClient(const std::string& name, uint16_t port) {
        NetworkSettings settings;
        settings.serverPort = port;
        client.SetSettings(settings);
        client.SetNickName(name);
        client.SetUserId(name);
        client.AddCallbackTarget(this);
        client.SetObjectHandler(this);
    }

    NetworkClient client;
    std::vector<ObjectInfo> remoteObjects;
    std::vector<NetArgs> states;
    std::vector<NetMessageInfo> stateInfos;
    std::vector<std::string> scenes;

    void OnRemoteInstantiate(const ObjectInfo& o) override {
        remoteObjects.push_back(o);
        log.push_back("instantiate " + o.templateName + " " + std::to_string(o.viewId));
    }
    void OnRemoteDestroy(int32_t viewId) override { log.push_back("destroy " + std::to_string(viewId)); }
    void OnRpc(const std::string& method, const NetArgs& args, const NetMessageInfo& info) override {
        std::string line = "rpc " + method + " from " + std::to_string(info.senderActor);
        // Only int32_t arguments reach the line, others are left out: RPCTakeShot from actor 2
        // with 3 gives "rpc RPCTakeShot from 2 3".
        for (const NetValue& a : args)
            if (auto i = std::get_if<int32_t>(&a)) line += " " + std::to_string(*i);
        log.push_back(line);
    }
    // The two lists grow together, so one index fits both; states stay out of the log and don't
    // disturb counts of its lines.
    void OnState(const NetArgs& values, const NetMessageInfo& info) override {
        states.push_back(values);
        stateInfos.push_back(info);
    }
    void OnSceneLoadRequested(const std::string& scene) override { scenes.push_back(scene); }

    bool Has(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
    int32_t Actor() const { return client.LocalPlayer() ? client.LocalPlayer()->actorNumber : 0; }
};

// Services every client until done() holds; false when the time-out passes first.
inline bool PumpUntil(const std::vector<TestClient*>& clients, const std::function<bool()>& done,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        for (TestClient* c : clients)
            c->client.Service();
        // Asked only after a full round, so every client has been serviced at least once before
        // success.
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

}  // namespace stel
