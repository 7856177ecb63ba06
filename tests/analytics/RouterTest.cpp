// The ad plugin's analytics router: the service by scene setting, readiness, and the version event.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/CorvuAnalysisManager.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "services/analytics/LumenAnalyticsService.h"
#include "services/analytics/QuantaAnalyticsService.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Parses the whole file on each call, so a result is a snapshot: events sent later need another
// call.
std::vector<nlohmann::json> Events(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class RouterTest : public ::testing::Test {
protected:
    // The dependency status and the service type are set before activation, which is when the
    // router starts its check. The answer comes on a later frame; passing false for answer skips
    // that frame and returns a router that is still waiting.
    CorvuAnalysisManager* Router(AnalyticsType type, QuantaDependencyStatus status, bool answer = true) {
        QuantaAnalyticsService::SetDependencyStatus(status);
        GameObject* obj = GameObject::Create("CorvuAnalysisManager");
        obj->SetActive(false);
        auto* router = obj->AddComponent<CorvuAnalysisManager>();
        router->analyticsType = type;
        obj->SetActive(true);
        if (answer) h.Frame();
        return router;
    }
    // The status belongs to the service and outlives the router, so a test that set it to missing
    // would otherwise pass it on to the next one.
    void TearDown() override {
        QuantaAnalyticsService::SetDependencyStatus(QuantaDependencyStatus::Available);
    }

    std::vector<nlohmann::json> Lumen() { return Events(LumenAnalyticsService::FilePath()); }
    std::vector<nlohmann::json> Quanta() { return Events(QuantaAnalyticsService::FilePath()); }

    testing::Harness h;
};

TEST_F(RouterTest, EngineServiceGetsTheAdKeyedByVersionAndTheVersionGoesOnce) {
    CorvuAnalysisManager* router = Router(AnalyticsType::LUMEN, QuantaDependencyStatus::Available);
    EXPECT_TRUE(router->isQuantaInitialized);
    // Two adverts give two events in the first sink, keyed by the application version, but a
    // single version event. That one goes to the other sink even though the router is set to
    // LUMEN.
    router->AdAnalysis("NIMBO_VIDEO");
    router->AdAnalysis("NIMBO_BANNER");
    auto lumen = Lumen();
    ASSERT_EQ(lumen.size(), 2u);
    EXPECT_EQ(lumen[0]["event"], "Ads_Analysis");
    EXPECT_EQ(lumen[0]["params"][Application::version()], "NIMBO_VIDEO");
    auto quanta = Quanta();
    ASSERT_EQ(quanta.size(), 1u);
    EXPECT_EQ(quanta[0]["event"], "Game_Version");
    EXPECT_EQ(quanta[0]["params"]["Version"], "V_" + Application::version());
    EXPECT_FALSE(router->isFirstTime);
}

TEST_F(RouterTest, AppServiceBeforeItIsReadyDropsTheAdAndKeepsTheVersionDue) {
    CorvuAnalysisManager* router = Router(AnalyticsType::QUANTA, QuantaDependencyStatus::Available, false);
    // The check has not been answered yet. The advert is lost, not held back, and isFirstTime
    // stays true, so the version event is still owed.
    router->AdAnalysis("NIMBO_STATIC");
    EXPECT_TRUE(Quanta().empty());
    EXPECT_TRUE(router->isFirstTime);
    h.Frame();
    router->AdAnalysis("NIMBO_REWARDED");
    auto quanta = Quanta();
    // The first advert sent after readiness brings the overdue version event with it, the advert
    // first and the version second. NIMBO_STATIC does not reappear.
    ASSERT_EQ(quanta.size(), 2u);
    EXPECT_EQ(quanta[0]["params"]["Ads"], "NIMBO_REWARDED");
    EXPECT_EQ(quanta[1]["event"], "Game_Version");
}

TEST_F(RouterTest, MissingDependenciesLeaveTheAppServiceOffAndSayWhy) {
    CorvuAnalysisManager* router = Router(AnalyticsType::QUANTA, QuantaDependencyStatus::UnavailableMissing);
    EXPECT_FALSE(router->isQuantaInitialized);
    EXPECT_TRUE(h.log.Contains("Could not resolve all Quanta dependencies: UnavailableMissing"));
    // With the service off, neither the advert nor the version event may be written.
    router->AdAnalysis("NO_REWARD");
    EXPECT_TRUE(Quanta().empty());
}

TEST_F(RouterTest, NoneLogsAndSendsNothingFacebookSendsNothingSilently) {
    CorvuAnalysisManager* none = Router(AnalyticsType::NONE, QuantaDependencyStatus::Available);
    none->AdAnalysis("NIMBO_VIDEO");
    EXPECT_EQ(h.log.Count("No analytics sent"), 1);
    CorvuAnalysisManager* facebook = Router(AnalyticsType::FACEBOOK, QuantaDependencyStatus::Available);
    facebook->AdAnalysis("NIMBO_VIDEO");
    // The count staying at 1 shows that the second router added no log line of its own; the two
    // empty sinks show that neither router sent anything.
    EXPECT_EQ(h.log.Count("No analytics sent"), 1);
    EXPECT_TRUE(Lumen().empty());
    EXPECT_TRUE(Quanta().empty());
    // Although the dependencies are available here, the version event has not gone out and remains
    // due.
    EXPECT_TRUE(none->isFirstTime);
}

}  // namespace
}  // namespace stel
