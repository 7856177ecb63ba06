// What operators see and do: the metrics page counts rooms, clients, relayed calls and dropped
// clients; SIGTERM drains, letting running matches end within the drain time, then exits 0.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <sstream>

#include "services/net/NetLimits.h"
#include "tests/integration/RawClient.h"
#include "tests/integration/ServerProcess.h"
#include "tests/integration/TestClient.h"

namespace stel {
namespace {

// The sum of every sample of a metric, whatever its labels.
double Sample(const std::string& page, const std::string& name) {
    std::istringstream lines(page);
    std::string line;
    double sum = 0;
    while (std::getline(lines, line)) {
        if (line.rfind(name, 0) != 0 || (line[name.size()] != ' ' && line[name.size()] != '{')) continue;
        sum += std::stod(line.substr(line.rfind(' ') + 1));
    }
    return sum;
}

class OperationsTest : public ::testing::Test {
protected:
    void Start(std::vector<std::string> args) {
        args.insert(args.end(), {"--metrics", "127.0.0.1:0"});
        server = std::make_unique<ServerProcess>(args);
        ASSERT_TRUE(server->Started()) << "stelmark-server did not start";
        ASSERT_NE(server->MetricsPort(), 0);
        http = std::make_unique<httplib::Client>("127.0.0.1", server->MetricsPort());
        http->set_connection_timeout(2);
        http->set_read_timeout(2);
    }

    std::unique_ptr<TestClient> Connected(const std::string& name) {
        auto c = std::make_unique<TestClient>(name, server->Port());
        EXPECT_TRUE(c->client.ConnectUsingSettings());
        TestClient* raw = c.get();
        EXPECT_TRUE(PumpUntil({raw}, [raw] { return raw->client.IsConnectedAndReady(); })) << name;
        return c;
    }

    // a creates a room that b joins.
    void Pair(TestClient& a, TestClient& b) {
        RoomOptions two;
        two.maxPlayers = 2;
        ASSERT_TRUE(a.client.CreateRoom("Match", two));
        ASSERT_TRUE(PumpUntil({&a}, [&] { return a.client.InRoom(); }));
        ASSERT_TRUE(b.client.JoinRoom("Match"));
        ASSERT_TRUE(
            PumpUntil({&a, &b}, [&] { return b.client.InRoom() && a.client.PlayerList().size() == 2; }));
    }

    int Health() {
        auto res = http->Get("/healthz");
        return res ? res->status : 0;
    }

    std::string Metrics() {
        auto res = http->Get("/metrics");
        EXPECT_TRUE(res && res->status == 200);
        return res ? res->body : "";
    }

    std::unique_ptr<ServerProcess> server;
    std::unique_ptr<httplib::Client> http;
};

TEST_F(OperationsTest, MetricsCountRoomsClientsRelayedCallsAndDroppedClients) {
    Start({"--threads", "2", "--max-rate", "20"});
    auto a = Connected("a"), b = Connected("b");
    Pair(*a, *b);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(a->client.SendRpc(1001, "RPCTakeShot", RpcTarget::Others, {int32_t{i}}));
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->Has("rpc RPCTakeShot from 1 2"); }));
    RawClient flood(server->Port());
    ASSERT_TRUE(flood.WaitConnected());
    flood.Send(HelloMsg{NetLimits::kProtocolVersion, "1.0", "flood", "f"});
    for (int k = 0; k < 4000; ++k)
        flood.Send(TimeRequestMsg{0});
    ASSERT_TRUE(flood.Wait([&] { return flood.disconnected; }, std::chrono::seconds(15)));

    std::string page;
    // The flood's connection is gone once its goodbye is acknowledged.
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] {
        page = Metrics();
        return Sample(page, "stelmark_clients") == 2;
    }));
    EXPECT_EQ(Sample(page, "stelmark_rooms"), 1);
    EXPECT_EQ(Sample(page, "stelmark_calls_relayed_total"), 3);
    EXPECT_GT(Sample(page, "stelmark_bytes_relayed_total"), 3 * 10);
    EXPECT_EQ(Sample(page, "stelmark_relay_seconds_count"), 3);
    EXPECT_NE(page.find("stelmark_relay_seconds_bucket{le=\"+Inf\"} 3"), std::string::npos);
    EXPECT_NE(page.find("stelmark_clients_dropped_total{reason=\"rate_limited\"} 1"), std::string::npos);
    EXPECT_NE(page.find("stelmark_thread_busy_seconds_total{thread=\"1\"}"), std::string::npos);
    EXPECT_EQ(Health(), 200);
}

// A socket that connects to the metrics page, starts a request and says no more.
class StalledRequest {
public:
    explicit StalledRequest(uint16_t port) : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        const char start[] = "GET /healthz HTTP/1.1\r\n";
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
                     send(fd_, start, sizeof start - 1, 0) > 0;
    }
    ~StalledRequest() { close(fd_); }
    bool Connected() const { return connected_; }

private:
    int fd_;
    bool connected_ = false;
};

TEST_F(OperationsTest, SlowConnectionsDoNotKeepTheHealthPageFromAnswering) {
    Start({});
    std::vector<std::unique_ptr<StalledRequest>> stalled;
    for (int i = 0; i < 40; ++i) {
        stalled.push_back(std::make_unique<StalledRequest>(server->MetricsPort()));
        ASSERT_TRUE(stalled.back()->Connected()) << i;
    }
    httplib::Client patient("127.0.0.1", server->MetricsPort());
    patient.set_read_timeout(10);
    auto res = patient.Get("/healthz");
    ASSERT_TRUE(res) << "no answer while slow connections are held";
    EXPECT_EQ(res->status, 200);
}

TEST_F(OperationsTest, SigtermTakesNoNewRoomsAndExitsOnceTheRunningMatchEnds) {
    Start({"--drain-seconds", "30"});
    auto a = Connected("a"), b = Connected("b"), c = Connected("c");
    Pair(*a, *b);
    server->Terminate();
    ASSERT_TRUE(PumpUntil({a.get(), b.get(), c.get()}, [&] { return Health() == 503; }));
    ASSERT_TRUE(c->client.CreateRoom("Late", RoomOptions{}));
    ASSERT_TRUE(PumpUntil({c.get()}, [&] { return c->Has("create failed 18"); }));
    // The running match goes on.
    ASSERT_TRUE(a->client.SendRpc(1001, "RPCTakeShot", RpcTarget::Others, {int32_t{1}}));
    ASSERT_TRUE(PumpUntil({a.get(), b.get()}, [&] { return b->Has("rpc RPCTakeShot from 1 1"); }));
    // Once it ends the process goes, long before the drain time.
    ASSERT_TRUE(a->client.LeaveRoom() && b->client.LeaveRoom());
    ASSERT_TRUE(PumpUntil({a.get(), b.get(), c.get()}, [&] { return !a->client.IsConnected(); }));
    EXPECT_EQ(server->WaitExit(std::chrono::seconds(5)), 0);
}

TEST_F(OperationsTest, MatchesStillRunningAtTheDrainTimeAreClosedAndTheProcessExitsCleanly) {
    Start({"--drain-seconds", "1"});
    auto a = Connected("a"), b = Connected("b");
    Pair(*a, *b);
    server->Terminate();
    ASSERT_TRUE(
        PumpUntil({a.get(), b.get()}, [&] { return !a->client.IsConnected() && !b->client.IsConnected(); }));
    EXPECT_EQ(server->WaitExit(std::chrono::seconds(5)), 0);
}

}  // namespace
}  // namespace stel
