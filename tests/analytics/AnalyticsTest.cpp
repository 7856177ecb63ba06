// The analytics facade and the two sinks it writes to.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/GameObject.h"
#include "services/analytics/LumenAnalyticsService.h"
#include "services/analytics/QuantaAnalyticsService.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Each line of a sink's file is a complete JSON document. A file that cannot be opened yields an
// empty list, while a line that does not parse throws and fails the test.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    // Declared before the facade because members are initialised in this order and the facade's
    // object is created in the harness's engine. Swapping the two would create the object too
    // early.
    testing::Harness h;
    LumenAnalyticsScript* facade = GameObject::Create("Analytics")->AddComponent<LumenAnalyticsScript>();
};

TEST_F(AnalyticsTest, RegistersItselfAndSurvivesSceneLoads) {
    // Creating the component is enough to register it. Being in the persistent scene is what keeps
    // it alive when another scene is loaded.
    EXPECT_EQ(LumenAnalyticsScript::instance.get(), facade);
    EXPECT_EQ(facade->gameObject()->scene(), h.engine.persistentScene());
}

struct LevelNameCase {
    int mode;
    bool rush;
    const char* expected;
};

// Modes 2 and 3 have suffixes of their own that win over the rush suffix: mode 2 with rush gives
// level_start_mt, not level_start_rt. Rush only shows in mode 1, and mode 1 without it leaves the
// name bare.
TEST(LevelEventName, SuffixFollowsModeBeforeRush) {
    const LevelNameCase cases[] = {
        {1, false, "level_start"},   {2, false, "level_start_mt"}, {3, false, "level_start_bt"},
        {1, true, "level_start_rt"}, {2, true, "level_start_mt"},  {3, true, "level_start_bt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LumenAnalyticsScript::LevelEventName("level_start", c.mode, c.rush), c.expected)
            << "mode " << c.mode << " rush " << c.rush;
    EXPECT_EQ(LumenAnalyticsScript::LevelEventName("level_complete", 3, false), "level_complete_bt");
}

// One call reaches both sinks under the same name, but the index differs in type: the first file
// holds the text "12", the second the number 12. A JSON text and a JSON number never compare
// equal, so a change of type fails here.
TEST_F(AnalyticsTest, LevelEventSendsIndexAsTextAndAsNumber) {
    facade->AddLevelEvent("level_complete", 1, true, 12);

    auto lumen = ReadLines(LumenAnalyticsService::FilePath());
    ASSERT_EQ(lumen.size(), 1u);
    EXPECT_EQ(lumen[0]["event"], "level_complete_rt");
    EXPECT_EQ(lumen[0]["params"]["level_index"], "12");

    auto quanta = ReadLines(QuantaAnalyticsService::FilePath());
    ASSERT_EQ(quanta.size(), 1u);
    EXPECT_EQ(quanta[0]["event"], "level_complete_rt");
    EXPECT_EQ(quanta[0]["params"]["level_index"], 12);
}

TEST_F(AnalyticsTest, EventsAppendInOrderWithTheirParameters) {
    facade->AddLumenEvent("GameMode", {{"Mode", "Bottle"}});
    facade->AddLumenEvent("More Games", {});
    facade->AddQuantaEvent("PromoClick");
    // This goes straight to the service, past the facade, and still lands in the same file after
    // the facade's event.
    QuantaAnalyticsService::LogEvent("Game_Version", "Version", "V_1.0.0");

    auto lumen = ReadLines(LumenAnalyticsService::FilePath());
    ASSERT_EQ(lumen.size(), 2u);
    EXPECT_EQ(lumen[0]["params"]["Mode"], "Bottle");
    EXPECT_EQ(lumen[1]["event"], "More Games");
    EXPECT_TRUE(lumen[1]["params"].empty());

    auto quanta = ReadLines(QuantaAnalyticsService::FilePath());
    ASSERT_EQ(quanta.size(), 2u);
    EXPECT_EQ(quanta[0]["event"], "PromoClick");
    EXPECT_EQ(quanta[1]["params"]["Version"], "V_1.0.0");
}

TEST_F(AnalyticsTest, NamesThatAreNotUtf8StillReachTheFile) {
    // The literal is split because a hex escape takes in as many hex digits as follow, and the C
    // of CMP is one. The byte 0xff never occurs in valid UTF-8, and the JSON library by default
    // throws when writing it, so the sink must handle it to keep the event.
    facade->AddLumenEvent(std::string("Island\xff") + "CMP", {});
    auto lumen = ReadLines(LumenAnalyticsService::FilePath());
    ASSERT_EQ(lumen.size(), 1u);
    // Only the readable tail is checked, which leaves open how the invalid byte is represented.
    EXPECT_NE(lumen[0]["event"].get<std::string>().find("CMP"), std::string::npos);
}

TEST_F(AnalyticsTest, QuantaDropsEventsWhileCollectionIsOff) {
    QuantaAnalyticsService::SetAnalyticsCollectionEnabled(false);
    facade->AddQuantaEvent("MissionScreen");
    // Collection is a setting of the service, not of the facade, so it is switched on again here.
    // The event sent meanwhile is dropped, not queued: only the later one is in the file.
    QuantaAnalyticsService::SetAnalyticsCollectionEnabled(true);
    facade->AddQuantaEvent("ClaimMission");

    auto quanta = ReadLines(QuantaAnalyticsService::FilePath());
    ASSERT_EQ(quanta.size(), 1u);
    EXPECT_EQ(quanta[0]["event"], "ClaimMission");
}

TEST_F(AnalyticsTest, DependencyCheckAnswersOnALaterFrame) {
    std::vector<QuantaDependencyStatus> answers;
    QuantaAnalyticsService::SetDependencyStatus(QuantaDependencyStatus::UnavailableMissing);
    QuantaAnalyticsService::CheckAndFixDependenciesAsync(
        [&](QuantaDependencyStatus s) { answers.push_back(s); });
    // Changed after the request but before the answer, which must still carry the status from the
    // time of the call. It also leaves the service available for the tests that follow.
    QuantaAnalyticsService::SetDependencyStatus(QuantaDependencyStatus::Available);
    EXPECT_TRUE(answers.empty());
    h.Frame();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], QuantaDependencyStatus::UnavailableMissing);
}

}  // namespace
}  // namespace stel
