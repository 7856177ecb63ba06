// The connectivity check: the start-up by reachability, the active probe against a loopback web
// server that answers, answers too slowly or is not there, and the SDK started at most once.
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "analytics/LumenAnalyticsScript.h"
#include "engine/platform/Settings.h"
#include "services/analytics/LumenAnalyticsService.h"
#include "tests/ads/AdsFixture.h"

namespace stel {
namespace {

// A web server on 127.0.0.1 whose probe page answers after a delay with a status.
class ProbeServer {
public:
    // The port is bound on the constructing thread, before the serving thread starts, so Url()
    // gives the final address as soon as the constructor returns. The handler copies status and
    // delay because it runs later, when the constructor's parameters are gone.
    ProbeServer(int status, std::chrono::milliseconds delay) {
        server_.Get("/probe", [status, delay](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(delay);  // the slow server, not the test
            res.status = status;
            res.set_content("ok", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())  // the socket listens already; stop() needs the loop running
            std::this_thread::yield();
    }
    // The order matters: stop() makes listen_after_bind() return, and only then can join() finish.
    // Joining first would wait forever, and leaving the thread joinable would end the process when
    // thread_ is destroyed.
    ~ProbeServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// A loopback address where nothing listens: a port that was just given up.
std::string RefusingUrl() {
    httplib::Server server;
    const int port = server.bind_to_any_port("127.0.0.1");
    server.stop();
    return "http://127.0.0.1:" + std::to_string(port) + "/probe";
}

class ConnectivityTest : public testing::AdsFixture {
protected:
    // The probe reports through the game's analytics facade.
    ConnectivityTest() { GameObject::Create("LumenAnalyticsScript")->AddComponent<LumenAnalyticsScript>(); }

    // Probes and plays frames until the answer is in, on the real clock, for at most 10 s.
    void Probe(const std::string& url) {
        check->probeUrl = url;
        check->CheckInternetAvailablity();
        AwaitAnswer();
    }
    // The deadline uses the steady clock, so a change of the system time cannot shorten or stretch
    // it. A fatal assertion in a helper leaves only the helper: after a timeout the calling test
    // still runs its remaining lines.
    void AwaitAnswer() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (check->probing() && std::chrono::steady_clock::now() < deadline)
            h.Frame();
        ASSERT_FALSE(check->probing()) << "no answer from " << check->probeUrl;
    }
    // Start-ups are counted by their log line, so clearing the log also sets this count back to 0.
    int StartUps() const { return h.log.Count("------Initializing Nimbo------"); }
    // Reads the analytics file back, one JSON object per line, and keeps the advert events in file
    // order. Their value is stored under the application version as key, for example "Net_True". A
    // file that cannot be opened gives an empty list; a malformed line throws.
    std::vector<std::string> NetEvents() const {
        std::vector<std::string> out;
        std::ifstream in(LumenAnalyticsService::FilePath());
        for (std::string line; std::getline(in, line);) {
            auto e = nlohmann::json::parse(line);
            if (e["event"] == "Ads_Analysis") out.push_back(e["params"][Application::version()]);
        }
        return out;
    }
};

TEST_F(ConnectivityTest, WithANetworkTheSdkStartsOnce015sAfterCreation) {
    Plugin();
    // The checks stand on both sides of the 0.15 s delay: at 0.1 s the network is already known
    // but nothing has started, at 0.2 s there is one start-up. Five more seconds show that no
    // second one follows.
    h.RunFor(0.1f);
    EXPECT_TRUE(check->isInternetAvailable);
    EXPECT_EQ(StartUps(), 0);
    h.RunFor(0.1f);
    EXPECT_EQ(StartUps(), 1);
    h.RunFor(5.0f);
    EXPECT_EQ(StartUps(), 1);
    EXPECT_TRUE(check->initializeMediation);
}

TEST_F(ConnectivityTest, TheProbeDecidesByWhatTheServerAnswers) {
    // With reachable false no server is created, so status and delay of that case are not used.
    struct Case {
        const char* name;
        int status;
        std::chrono::milliseconds delay;
        bool reachable;
        bool available;
    };
    const Case cases[] = {
        {"answers", 200, std::chrono::milliseconds(0), true, true},
        {"answers an error", 503, std::chrono::milliseconds(0), true, false},
        {"answers too slowly", 200, std::chrono::milliseconds(2500), true, false},
        {"refuses", 0, std::chrono::milliseconds(0), false, false},
    };
    // Set before the plugin is created, so that the start-up finds no network and the availability
    // checked below comes from the probes.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Plugin();
    // Under this limit the page delayed by 2500 ms counts as no network although its status is
    // 200, while the pages without a delay are judged by their status.
    check->maxInternetCheckTimer = 1;
    std::vector<std::string> expectedEvents;
    for (const Case& c : cases) {
        // The server belongs to the loop body and so outlives Probe(), which returns only after
        // the answer or its own deadline.
        std::unique_ptr<ProbeServer> server;
        if (c.reachable) server = std::make_unique<ProbeServer>(c.status, c.delay);
        Probe(server ? server->Url() : RefusingUrl());
        EXPECT_EQ(check->isInternetAvailable, c.available) << c.name;
        EXPECT_EQ(AdConstants::shouldShowRateMenu, c.available) << c.name;
        EXPECT_TRUE(
            h.log.Contains(c.available ? "------Internet Available------" : "------No Internet------"))
            << c.name;
        // Without this the "No Internet" line of the 503 case would also satisfy the two cases
        // after it.
        h.log.Clear();
        expectedEvents.push_back(c.available ? "Net_True" : "Net_False");
    }
    // The event file is not cleared between the cases, so it must hold one event per probe in
    // order: Net_True, then Net_False three times.
    EXPECT_EQ(NetEvents(), expectedEvents);
}

TEST_F(ConnectivityTest, StartedWithoutANetworkTheFirstGoodProbeStartsTheSdkAndNoLaterOne) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Plugin();
    // One second is well past the 0.15 s start-up delay, so a count of 0 means the start-up was
    // withheld, not that it is still due.
    h.RunFor(1.0f);
    EXPECT_FALSE(check->isInternetAvailable);
    EXPECT_EQ(StartUps(), 0);
    ProbeServer server(200, std::chrono::milliseconds(0));
    Probe(server.Url());
    EXPECT_EQ(StartUps(), 1);
    // The second successful probe meets an SDK that is already running; the count must stay at 1.
    Probe(server.Url());
    EXPECT_EQ(StartUps(), 1);
}

TEST_F(ConnectivityTest, ABuildThatProbesAtStartAsksItsProbePageOnce) {
    ProbeServer server(200, std::chrono::milliseconds(0));
    // The overrides must be in place before Plugin() creates the check, because the probe is
    // already running one frame later.
    Settings::Override("probeAtStart", "1");
    Settings::Override("probePage", server.Url());
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Plugin();
    h.Frame();
    EXPECT_TRUE(check->probing());
    AwaitAnswer();
    // Overrides outlive the objects that read them, so they are reset here. The lines before use
    // no fatal assertion of their own, and one inside AwaitAnswer() returns only from there, so
    // the reset is still reached.
    Settings::Reset();
    EXPECT_TRUE(check->isInternetAvailable);
    EXPECT_EQ(StartUps(), 1);
}

TEST_F(ConnectivityTest, AFailingProbeAfterAStartOnlyClearsTheAnswer) {
    Plugin();
    h.RunFor(3.0f);  // started, adverts loaded
    ASSERT_EQ(StartUps(), 1);
    // The failed probe takes back isInternetAvailable alone: both initialisation flags stay set,
    // no new start-up is logged, and the rewarded advert loaded earlier remains ready.
    Probe(RefusingUrl());
    EXPECT_FALSE(check->isInternetAvailable);
    EXPECT_TRUE(check->initializeAdController);
    EXPECT_TRUE(check->initializeMediation);
    EXPECT_EQ(StartUps(), 1);
    EXPECT_TRUE(listener->isRewardedAdReady());
}

}  // namespace
}  // namespace stel
