// The location lookup against a loopback HTTP server: a country, a refusal, junk, silence.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "profile/CountriesFlags.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackHttpServer.h"

namespace stel {
namespace {

// A port that takes connections and never answers.
class SilentPort {
public:
    // Port 0 in the zeroed address lets the system pick a free port, and getsockname reads back
    // which one it took. Clients can connect without any accept, because the kernel completes
    // connections into the listen backlog, so a request goes out and then waits.
    SilentPort() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 4);
        socklen_t size = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &size);
        port_ = ntohs(addr.sin_port);
    }
    ~SilentPort() { close(fd_); }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// arrived tells a callback that ran without a location from one that never ran; the other two
// defaults alone would look the same in both cases.
struct Answer {
    bool arrived = false;
    std::optional<LocationData> location;
    bool isNetworkError = false;
};

class LocationLookupTest : public ::testing::Test {
protected:
    // Settings are static and outlive the fixture, so the service address a test put there is
    // taken out before the next test.
    void TearDown() override { Settings::Reset(); }

    // Looks up through the service at that address and runs frames until the answer comes, on the real
    // clock since a real server answers, for at most a few seconds.
    Answer Lookup(const std::string& address, double timeout = 2.0) {
        Settings::Override(CountriesFlags::LocationServiceSetting, address);
        Answer answer;
        CountriesFlags::GetLocation(
            host,
            [&](const std::optional<LocationData>& location, bool error) {
                answer = {true, location, error};
            },
            timeout);
        // Waits three seconds beyond the lookup's own time-out, about 5 s for the default of 2, so
        // that a time-out still gets delivered as an answer. If nothing comes, arrived stays false
        // and the caller's ASSERT stops the test.
        PumpUntil([&] { return answer.arrived; }, timeout + 3.0);
        return answer;
    }
    void PumpUntil(const std::function<bool()>& condition, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition() && std::chrono::steady_clock::now() < end) {
            // Answers wait in the main-thread queue until a frame runs, so the callback fires
            // inside this call, on the test's own thread.
            game.Frame();
            std::this_thread::yield();
        }
    }

    // Declared before host because members are initialised in that order: the harness is up when
    // the object for host is created.
    testing::Harness game;
    MonoBehaviour* host = GameObject::Create("Menu")->AddComponent<MonoBehaviour>();
};

TEST_F(LocationLookupTest, ARepliedCountryCodeIsTheLocation) {
    std::string path;
    testing::LoopbackHttpServer server("/json", [&](const httplib::Request& req, httplib::Response& res) {
        path = req.path;
        res.set_content(R"({"status":"success","country":"Pakistan","countryCode":"PK","city":"Lahore"})",
                        "application/json");
    });
    Answer answer = Lookup(server.address());
    ASSERT_TRUE(answer.arrived);
    EXPECT_EQ(path, "/json");
    EXPECT_FALSE(answer.isNetworkError);
    ASSERT_TRUE(answer.location);
    EXPECT_EQ(answer.location->countryCode, "PK");
    EXPECT_EQ(answer.location->city, "Lahore");
    EXPECT_EQ(answer.location->zip, "") << "missing fields stay empty";
}

TEST_F(LocationLookupTest, RepliesThatNameNoCountryAreErrors) {
    // The bodies run from JSON that names no usable country, through text that is no JSON and JSON
    // that is no object, to a good country code under status 500, where the status decides.
    const struct {
        const char* body;
        int status;
        const char* logged;
    } cases[] = {
        {R"({"status":"fail","message":"private range","query":"10.0.0.1"})", 200, "found no location"},
        {R"({"status":"success","countryCode":"XX"})", 200, "no known country"},
        {R"({"status":"success"})", 200, "no known country"},
        {"<html>busy</html>", 200, "not a location"},
        {R"([1, 2, 3])", 200, "not a location"},
        {R"({"countryCode":"PK"})", 500, "Error While Sending: HTTP 500"},
    };
    for (const auto& c : cases) {
        testing::LoopbackHttpServer server("/json", [&](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            res.set_content(c.body, "application/json");
        });
        // The second and third cases look for the same words, so a line left over from one round
        // would satisfy the next.
        game.log.Clear();
        Answer answer = Lookup(server.address());
        ASSERT_TRUE(answer.arrived) << c.body;
        EXPECT_TRUE(answer.isNetworkError) << c.body;
        EXPECT_FALSE(answer.location) << c.body;
        EXPECT_TRUE(game.log.Contains(c.logged)) << c.body;
    }
}

TEST_F(LocationLookupTest, AnEndlessAnswerIsCutOffAtItsBoundAndIsAnError) {
    std::atomic<size_t> sent{0};
    testing::LoopbackHttpServer server("/json", [&](const httplib::Request&, httplib::Response& res) {
        // httplib calls the provider again until it returns false or ends the body, and this one
        // never ends it; only a failed write, once the client has closed, stops it. With 4096
        // bytes a chunk, the seventeenth passes 65536.
        res.set_chunked_content_provider("application/json", [&](size_t, httplib::DataSink& sink) {
            static const std::string chunk(4096, ' ');
            sent += chunk.size();
            return sink.write(chunk.data(), chunk.size());
        });
    });
    // The time-out is long enough for the size bound to be met first; the log line checked below
    // tells the two apart.
    Answer answer = Lookup(server.address(), 5.0);
    ASSERT_TRUE(answer.arrived);
    EXPECT_TRUE(answer.isNetworkError);
    EXPECT_FALSE(answer.location);
    EXPECT_TRUE(game.log.Contains("Error While Sending: the answer is longer than 65536 bytes"));
    // sent counts what was offered to the connection, including bytes still in buffers, so it may
    // well exceed 65536; 64 MiB leaves ample room for that.
    EXPECT_LT(sent.load(), size_t{64} << 20) << "the game stopped reading it, far below what a time-out lets in";
}

TEST_F(LocationLookupTest, NoAnswerEndsInANetworkErrorAfterTheTimeOut) {
    SilentPort silent;
    const auto start = std::chrono::steady_clock::now();
    Answer answer = Lookup(silent.address(), 0.5);
    ASSERT_TRUE(answer.arrived);
    EXPECT_TRUE(answer.isNetworkError);
    EXPECT_FALSE(answer.location);
    EXPECT_TRUE(game.log.Contains("Error While Sending: "));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "bounded by the time-out";
}

TEST_F(LocationLookupTest, AClosedPortIsANetworkError) {
    int closedPort = 0;
    {
        testing::LoopbackHttpServer gone("/json", [](const httplib::Request&, httplib::Response&) {});
        // The port outlives its server only as a number: the server goes at the end of this block,
        // before the lookup connects.
        closedPort = gone.port();
    }
    Answer answer = Lookup("http://127.0.0.1:" + std::to_string(closedPort));
    ASSERT_TRUE(answer.arrived);
    EXPECT_TRUE(answer.isNetworkError);
}

TEST_F(LocationLookupTest, AnAnswerForAHostThatIsGoneIsDropped) {
    testing::LoopbackHttpServer server("/json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"status":"success","countryCode":"PK"})", "application/json");
    });
    Settings::Override(CountriesFlags::LocationServiceSetting, server.address());
    bool called = false;
    CountriesFlags::GetLocation(host, [&](const std::optional<LocationData>&, bool) { called = true; });
    // No frame runs until the answer waits in the main-thread queue; then the host goes first.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (MainThreadDispatcher::Pending() == 0 && std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
    ASSERT_EQ(MainThreadDispatcher::Pending(), 1u);
    Object::DestroyImmediate(host->gameObject());
    game.Frame();
    // The emptied queue shows that the frame took the waiting entry up, so called staying false
    // means the answer was dropped and not just late.
    EXPECT_EQ(MainThreadDispatcher::Pending(), 0u);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace stel
