// The engine side of the client online: a game component on a ticking engine and a plain client in
// the same room of a real server see each other's objects, calls, streams and scene loads.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "services/net/NetConvert.h"
#include "services/net/NetworkCallbackBehaviour.h"
#include "services/net/NetworkSystem.h"
#include "tests/integration/ServerProcess.h"
#include "tests/integration/TestClient.h"

namespace stel {
namespace {

// Puts an engine with a networked game component and a plain client into one room of a server
// process and follows what crosses between them. The component's view sends its position out
// through the serializer and records incoming calls, while the lobby behaviour records room
// events. Requests return before their effect is there, so the test waits through RunUntil, which
// moves both sides, before it checks the outcome. The engine's client is a process-wide singleton,
// so the fixture resets it before and after the test.
struct Shooter : MonoBehaviour {
    std::vector<std::string> calls;
    void Awake() override {
        auto* view = GetComponent<NetworkView>();
        view->RegisterRpc("RPCPrivateMessage", [this](const NetArgs& args, const NetMessageInfo& info) {
            calls.push_back(std::to_string(ArgAs<int32_t>(args, 0)) + " from " +
                            std::to_string(info.senderActor));
        });
        view->SetSerializer([this](NetStream& stream, const NetMessageInfo&) {
            if (stream.isWriting()) stream.SendNext(transform()->position());
        });
    }
};

struct Lobby : NetworkCallbackBehaviour {
    std::vector<std::string> seen;
    void OnJoinedRoom() override { seen.push_back("joined"); }
    void OnPlayerEnteredRoom(const NetPlayer& p) override { seen.push_back("entered " + p.nickName); }
};

class EngineClientIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Started());
        Time::Reset();
        NetworkClient::Instance().Reset();
        GameObject* shooter = GameObject::CreateTemplate("Shooter_1");
        shooter->AddComponent<NetworkView>();
        shooter->AddComponent<Shooter>();
        SceneManager::AddScene("UIScene", [](Scene&) {});
        // The "match" object is what the last check finds by name, to prove that the scene's
        // builder ran and not just that the active scene's name changed.
        SceneManager::AddScene("Sniper_Shooting_Final_3Envs", [](Scene&) { GameObject::Create("match"); });
        lobby = GameObject::Create("lobby")->AddComponent<Lobby>();
        // The scene load would otherwise destroy this object and leave the fixture's lobby pointer
        // dangling.
        Object::DontDestroyOnLoad(lobby->gameObject());
        NetworkSettings settings;
        settings.serverPort = server.Port();
        NetworkSystem::Get();
        NetworkClient::Instance().SetSettings(settings);
        NetworkClient::Instance().SetNickName("engine");
        NetworkClient::Instance().SetAutomaticallySyncScene(true);
    }
    void TearDown() override { NetworkClient::Instance().Reset(); }

    // Ticks the engine in real time and services the plain client until done() holds.
    bool RunUntil(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            engine.Tick(0.005f);
            other.client.Service();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // Members are built in this order and destroyed in reverse: the server must come first because
    // other reads its port, and it then outlives the client connected to it.
    ServerProcess server;
    Engine engine;
    Lobby* lobby = nullptr;
    TestClient other{"other", server.Port()};
};

TEST_F(EngineClientIntegrationTest, ObjectsCallsStreamsAndScenesCrossBetweenEngineAndClient) {
    NetworkClient& client = NetworkClient::Instance();
    ASSERT_TRUE(client.ConnectUsingSettings());
    ASSERT_TRUE(other.client.ConnectUsingSettings());
    ASSERT_TRUE(RunUntil([&] { return client.IsConnectedAndReady() && other.client.IsConnectedAndReady(); }));
    RoomOptions room;
    room.maxPlayers = 2;
    ASSERT_TRUE(client.CreateRoom("Room 3", room));
    ASSERT_TRUE(RunUntil([&] { return client.InRoom(); }));
    ASSERT_TRUE(other.client.JoinRoom("Room 3"));
    // Two events are due: the engine's own join, then the entry of the other player.
    ASSERT_TRUE(RunUntil([&] { return lobby->seen.size() == 2; }));
    EXPECT_EQ(lobby->seen, (std::vector<std::string>{"joined", "entered other"}));

    GameObject* shooter = NetworkSystem::Get().Instantiate("Shooter_1", {7, 0, 3}, Quaternion::identity());
    ASSERT_NE(shooter, nullptr);
    const int32_t viewId = shooter->GetComponent<NetworkView>()->viewID();
    // The spawned object and its first state are recorded separately, so both are awaited. Slot 0
    // of a state is the position Shooter's serializer wrote, here {7, 0, 3}.
    ASSERT_TRUE(RunUntil([&] { return !other.remoteObjects.empty() && !other.states.empty(); }));
    EXPECT_EQ(other.remoteObjects[0].templateName, "Shooter_1");
    EXPECT_EQ(std::get<NetVector3>(other.states.back()[0]), (NetVector3{7, 0, 3}));

    ASSERT_TRUE(other.client.SendRpc(viewId, "RPCPrivateMessage", RpcTarget::Others, {int32_t{3}, true}));
    ASSERT_TRUE(RunUntil([&] { return !shooter->GetComponent<Shooter>()->calls.empty(); }));
    // 3 is the first argument; 2 is the actor number of the plain client, second into the room
    // after the engine created it.
    EXPECT_EQ(shooter->GetComponent<Shooter>()->calls[0], "3 from 2");

    // Scene sync: the plain client, made master, loads the match for the engine too.
    ASSERT_TRUE(client.LeaveRoom());
    // The room lives on because the other client is still in it, and that client becomes master
    // once the engine's has gone. Rejoining waits for this, so the engine comes back as an
    // ordinary member.
    ASSERT_TRUE(RunUntil([&] { return other.client.IsMasterClient(); }));
    ASSERT_TRUE(client.JoinRoom("Room 3"));
    ASSERT_TRUE(RunUntil([&] { return client.InRoom() && other.client.PlayerList().size() == 2; }));
    other.client.SetAutomaticallySyncScene(true);
    other.client.LoadLevel("Sniper_Shooting_Final_3Envs");
    ASSERT_TRUE(
        RunUntil([&] { return SceneManager::GetActiveScene()->name() == "Sniper_Shooting_Final_3Envs"; }));
    EXPECT_NE(GameObject::Find("match"), nullptr);
}

}  // namespace
}  // namespace stel
