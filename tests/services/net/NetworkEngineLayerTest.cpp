// The engine side of the client, offline, as the match uses it: behaviours receive callbacks, network
// objects come from templates, remote calls reach the copy's handlers, scenes load by name, and the
// network clock follows the engine clock.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "services/net/NetConvert.h"
#include "services/net/NetworkCallbackBehaviour.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"
#include "services/net/NetworkView.h"

namespace stel {
namespace {

// Applies hand-overs and parks them, as the match controller does.
struct TurnController : NetworkCallbackBehaviour {
    // The callbacks in the order they arrived; turns holds the TURN_ID of each hand-over that was
    // applied.
    std::vector<std::string> seen;
    std::vector<int> turns;
    void OnConnectedToMaster() override {
        seen.push_back("connected");
        // Joining from inside the callback means that switching to offline mode is enough to end
        // up in a room.
        NetworkClient::Instance().JoinRandomRoom();
    }
    void OnJoinedRoom() override { seen.push_back("joined"); }
    void OnRoomPropertiesUpdate(const PropertyTable& changed) override {
        auto turn = TryGet<bool>(changed, "PlayerTurn");
        auto id = TryGet<int32_t>(changed, "TURN_ID");
        // Ignores updates that are not a hand-over. The parking write below has PlayerTurn false,
        // so if it is reported back here it stops at this line instead of starting another round.
        if (!turn.value_or(false) || !id) return;
        turns.push_back(*id);
        // Trace of one hand-over: {true, 0} records turn 0, then this writes {false, 5}, which
        // leaves TURN_ID at 5 in the room.
        NetworkClient::Instance().SetRoomProperties({{"PlayerTurn", false}, {"TURN_ID", int32_t{5}}});
    }
};

struct Shooter : MonoBehaviour {
    std::vector<Vector3> shots;
    int senderOfLastShot = 0;
    void Awake() override {
        // The handler is registered on the view of the same object, so a template with a Shooter
        // needs a NetworkView as well.
        GetComponent<NetworkView>()->RegisterRpc("RPCTakeShot",
                                                 [this](const NetArgs& args, const NetMessageInfo& info) {
                                                     // Takes the first argument as an engine vector; the
                                                     // rotation sent as the second is not read.
                                                     shots.push_back(ArgAs<Vector3>(args, 0));
                                                     senderOfLastShot = info.senderActor;
                                                 });
    }
};

class NetworkEngineLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        // The client is shared by all tests, so the room and mode left by an earlier one must go
        // before this one starts.
        NetworkClient::Instance().Reset();
        GameObject* shooter = GameObject::CreateTemplate("Shooter_1");
        shooter->AddComponent<NetworkView>();
        shooter->AddComponent<Shooter>();
        SceneManager::AddScene("UIScene", [](Scene&) {});
        // The scene's only content is the "match" object, by which a test can tell that the scene
        // was really built.
        SceneManager::AddScene("Sniper_Shooting_Final_3Envs", [](Scene&) { GameObject::Create("match"); });
        controller = GameObject::Create("controller")->AddComponent<TurnController>();
        // Gives the new controller a frame to start up before a test raises any callback.
        engine.Tick(0.016f);
    }
    // The engine is a member and is destroyed only after this call, so the client is reset while
    // the controller still exists.
    void TearDown() override { NetworkClient::Instance().Reset(); }

    Engine engine;
    TurnController* controller = nullptr;
};

TEST_F(NetworkEngineLayerTest, ABehaviourJoinsOfflineAndAHandOverIsParkedAtOnce) {
    NetworkClient& client = NetworkClient::Instance();
    client.SetOfflineMode(true);
    // No frame has run since the switch, so both callbacks must have been made inside
    // SetOfflineMode, in this order.
    EXPECT_EQ(controller->seen, (std::vector<std::string>{"connected", "joined"}));
    ASSERT_TRUE(client.IsMasterClient());

    // The hand-over is set from a timer at 0.25 s, inside the 0.5 s run below.
    controller->Invoke("NextPlayerTurn", 0.25f, [&] {
        client.SetRoomProperties({{"PlayerTurn", true}, {"TURN_ID", int32_t{0}}});
    });
    engine.RunFor(0.5f);
    // A single entry shows that the parking write was not taken for a turn of its own.
    EXPECT_EQ(controller->turns, (std::vector<int>{0}));
    EXPECT_EQ(TryGet<int32_t>(client.CurrentRoom()->customProperties, "TURN_ID"), 5);
}

TEST_F(NetworkEngineLayerTest, ADisabledBehaviourGetsNoCallbacks) {
    // Without "connected" the controller does not ask for a room either, so its list stays empty.
    controller->gameObject()->SetActive(false);
    NetworkClient::Instance().SetOfflineMode(true);
    EXPECT_TRUE(controller->seen.empty());
}

TEST(NetworkEngineLayerLifetimeTest, BehavioursOfAGoneEngineAreNoLongerCalled) {
    NetworkClient::Instance().Reset();
    {
        // The inner scope destroys the engine and its controller before the client is used again.
        Engine engine;
        GameObject::Create("controller")->AddComponent<TurnController>();
        engine.Tick(0.016f);
    }
    NetworkClient::Instance().SetOfflineMode(true);  // would call into the freed behaviour
    EXPECT_TRUE(NetworkClient::Instance().OfflineMode());
    NetworkClient::Instance().Reset();
}

TEST_F(NetworkEngineLayerTest, NetworkObjectsComeFromTemplatesAndCallsReachTheCopy) {
    NetworkClient::Instance().SetOfflineMode(true);
    GameObject* shooter = NetworkSystem::Get().Instantiate("Shooter_1", {1, 0, 5}, Quaternion::identity());
    ASSERT_NE(shooter, nullptr);
    NetworkView* view = shooter->GetComponent<NetworkView>();
    EXPECT_TRUE(view->IsMine());
    EXPECT_EQ(view->Owner(), NetworkClient::Instance().LocalPlayer());
    EXPECT_EQ(shooter->transform()->position(), (Vector3{1, 0, 5}));

    // The shot is checked with no frame in between, so offline the call must reach the handler
    // before RPC returns.
    ASSERT_TRUE(
        view->RPC("RPCTakeShot", RpcTarget::AllViaServer, {ToNet(Vector3{0, 1, 100}), ToNet(Quaternion{})}));
    auto* copy = shooter->GetComponent<Shooter>();
    ASSERT_EQ(copy->shots.size(), 1u);
    EXPECT_EQ(copy->shots[0], (Vector3{0, 1, 100}));
    // Offline, the local player is actor 1 and is reported as the sender of its own call.
    EXPECT_EQ(copy->senderOfLastShot, 1);
    // An unknown template name gives null, not an empty object.
    EXPECT_EQ(NetworkSystem::Get().Instantiate("Missing", {}, {}), nullptr);
}

TEST_F(NetworkEngineLayerTest, LoadLevelLoadsTheSceneByName) {
    NetworkClient& client = NetworkClient::Instance();
    client.SetAutomaticallySyncScene(true);
    client.SetOfflineMode(true);
    client.LoadLevel("Sniper_Shooting_Final_3Envs");
    // The new scene is checked after one frame, not straight after LoadLevel.
    engine.Tick(0.016f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Sniper_Shooting_Final_3Envs");
    EXPECT_NE(GameObject::Find("match"), nullptr);
}

TEST(NetworkSettingsTest, TheClientConnectsToTheServerAddressOfTheGameSettings) {
    NetworkClient::Instance().Reset();
    // Must be set before the engine and the network system are created below, as the address is
    // expected to be picked up by then.
    Settings::Override("serverAddress", "10.1.2.3:4000");
    {
        Engine engine;
        // Called for its effect alone: nothing else in this test passes the address on to the
        // client.
        NetworkSystem::Get();
        EXPECT_EQ(NetworkClient::Instance().Settings().serverHost, "10.1.2.3");
        EXPECT_EQ(NetworkClient::Instance().Settings().serverPort, 4000);
    }
    // Removes the override so that later tests do not see this address.
    Settings::Reset();
}

TEST(NetworkSettingsTest, AddressesParseWithOrWithoutAPort) {
    struct Case {
        const char* address;
        bool ok;
        const char* host;
        uint16_t port;
    };
    // A refused address leaves host and port both at their defaults, even when one half is usable:
    // "host:70000" has a valid name, but the port is above 65535, so neither is taken.
    for (const Case& c :
         {Case{"example.org", true, "example.org", NetworkSettings::kDefaultPort},
          Case{"10.0.0.5:9000", true, "10.0.0.5", 9000}, Case{"host:0", false, "127.0.0.1", 27115},
          Case{"host:70000", false, "127.0.0.1", 27115}, Case{":80", false, "127.0.0.1", 27115},
          Case{"", false, "127.0.0.1", 27115}}) {
        // A new object for each case, so the defaults seen after a refusal are not left over from
        // an earlier one.
        NetworkSettings s;
        EXPECT_EQ(s.SetAddress(c.address), c.ok) << c.address;
        EXPECT_EQ(s.serverHost, c.host) << c.address;
        EXPECT_EQ(s.serverPort, c.port) << c.address;
    }
}

TEST_F(NetworkEngineLayerTest, OfflineNetworkTimeFollowsTheEngineClock) {
    NetworkClient& client = NetworkClient::Instance();
    client.SetOfflineMode(true);
    // Only the difference is compared, so the clock need not start at zero.
    double start = client.Time();
    engine.RunFor(5.0f);
    EXPECT_NEAR(client.Time() - start, 5.0, 0.05);
}

}  // namespace
}  // namespace stel
