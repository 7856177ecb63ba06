// The analytics table walked whole: the roads of the game that raise its events are played, and the
// in-house ad plugin, which no screen asks for an advert, and the connectivity probe, whose answer
// comes in on the real clock, are driven in this process the way their callers would. Every event
// sent must belong to the table, and every event of the table, on each of its services and with each
// value it takes, must have been sent.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>

#include "ads/AdController.h"
#include "ads/InternetCheck.h"
#include "ads/NimboAdListener.h"
#include "engine/platform/Application.h"
#include "scenes/PersistentServices.h"
#include "services/ads/AdNetwork.h"
#include "tests/roads/AnalyticsTable.h"
#include "tests/roads/UiRoad.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackHttpServer.h"

namespace stel {
namespace {

using testing::AnalyticsTable;
using testing::EveryModeOpen;
using testing::RoadResult;
using testing::SentEvent;
using testing::UiRoad;

std::set<std::string> IslandNames() {
    std::ifstream in(std::string(STELMARK_CONTENT_DIR) + "/islands.json");
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    std::set<std::string> names;
    for (const nlohmann::json& island : catalogue.at("islands"))
        names.insert(island.at("name").get<std::string>());
    return names;
}

// Whether the events hold one named name, and, for "name=value", with a parameter of that value.
bool Raised(const std::vector<SentEvent>& events, const std::string& wanted) {
    const size_t equals = wanted.find('=');
    const std::string name = wanted.substr(0, equals);
    for (const SentEvent& e : events) {
        if (e.name != name) continue;
        if (equals == std::string::npos) return true;
        for (const auto& [key, value] : e.params.items())
            if (value == wanted.substr(equals + 1)) return true;
    }
    return false;
}

struct Road {
    const char* script;
    const char* flags;
    std::function<void(PlayerDataSerializeable&)> profile;  // none: the first start's profile
    std::vector<std::string> raised;
};

const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        {"fresh_rifle_ladder.ui", "", {}, {"GameMode=SinglePlayer", "level_start", "level_complete"}},
        {"ladder_claim_more.ui", "--mode ladder --level 1", {}, {"level_start", "level_complete", "RD_GO2x"}},
        {"versus_bot_fee_and_prize.ui",
         "",
         EveryModeOpen,
         {"GameMode=MultiPlayer", "level_start_mt", "level_complete_mt"}},
        // Rush keeps the mode the menus left: after bottles its events are the bottles' ones.
        {"bottles_then_rush.ui", "", EveryModeOpen, {"GameMode=Bottle", "GameMode=Rush", "level_start_bt"}},
        {"rush_from_the_menu.ui",
         "",
         EveryModeOpen,
         {"GameMode=Rush", "level_start_rt", "level_complete_rt"}},
        {"menu_links_and_online.ui",
         "",
         {},
         {"PromoClick", "More Games", "Youtube", "GameMode=MultiPlayerRace"}},
        {"missions_doubled_claim.ui",
         "--mode ladder --level 1",
         {},
         {"MissionScreen", "ClaimMission", "RD_Mission"}},
        {"island_first_island.ui",
         "",
         [](PlayerDataSerializeable& p) {
             p.PlayerGold = 2000;
             p.LastUnlockedLevel = 3;
         },
         {"BuildTut", "OBJECT_CMP", "PalmCoveCMP"}},
        {"island_free_gold.ui",
         "",
         [](PlayerDataSerializeable& p) {
             p.PlayerGold = 0;
             p.LastUnlockedLevel = 3;
             p.isTapToBuildTutorialDone = true;
         },
         {"BuildDone", "RD_COINBUILD"}},
    };
    return roads;
}

// The plugin's every kind of advert shown once, its no-video dispatch, and a connectivity probe that
// finds the page and one that is answered with an error; what reached the sinks.
std::vector<SentEvent> PluginAndProbeEvents() {
    testing::Harness h;
    PersistentServices::Create();
    AdNetwork& network = AdNetwork::Get();
    network.settings = AdNetworkSettings{};
    h.RunFor(3.0f);  // the start-up, then the first load of every kind
    AdController& controller = *AdController::instance;
    NimboAdListener& plugin = *NimboAdListener::instance;
    const std::function<void()> shows[] = {
        [&] { controller.ShowFullScreenAd(AdConstants::States::OnMainMenu); },
        [&] { controller.ShowFullScreenAd(AdConstants::States::OnGameOver); },
        [&] { controller.ShowFullScreenAd(AdConstants::States::OnRewarded); },
        [&] { plugin.ShowRewardedInterstialAd(); },
        [&] { controller.ShowBannerAd(); },
        [&] { controller.NoRewardedAdAvailable(); },
    };
    for (const auto& show : shows) {
        show();
        h.RunFor(6.0f);
        network.CloseShowing();
        h.RunFor(2.0f);
    }
    testing::LoopbackHttpServer server("/(up|down)", [](const httplib::Request& req, httplib::Response& res) {
        res.status = req.path == "/up" ? 200 : 503;
    });
    InternetCheck& check = *InternetCheck::Instance;
    for (const char* page : {"/up", "/down"}) {
        check.probeUrl = server.address() + page;
        check.CheckInternetAvailablity();
        // The answer comes on the real clock: frames are played until it is in, for at most 10 s.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (check.probing() && std::chrono::steady_clock::now() < deadline)
            h.Frame();
        EXPECT_FALSE(check.probing()) << "no answer from " << page;
    }
    return SentEvent::ReadSinks(h.data.path());
}

TEST(AnalyticsRoadTest, ThePlayedRoadsSendOnlyEventsOfTheTableAndTheOnesTheyRaise) {
    AnalyticsTable table(STELMARK_ANALYTICS_TABLE, Application::version(), IslandNames());
    ASSERT_EQ(table.rowCount(), 19u) << "the table file was not read whole";
    for (const Road& road : Roads()) {
        UiRoad run(road.script);
        if (road.profile) run.WithProfile(road.profile);
        RoadResult r = run.Flags(road.flags).Run();
        ASSERT_EQ(r.status, 0) << road.script << "\n" << r.output;
        for (const SentEvent& e : r.events)
            EXPECT_TRUE(table.Take(e))
                << road.script << " sent " << e.Describe() << ", which is not in the table";
        for (const std::string& wanted : road.raised)
            EXPECT_TRUE(Raised(r.events, wanted)) << road.script << " never sent " << wanted;
    }
    for (const SentEvent& e : PluginAndProbeEvents())
        EXPECT_TRUE(table.Take(e)) << "the plugin or the probe sent " << e.Describe()
                                   << ", which is not in the table";
    for (const std::string& missing : table.NeverSeen())
        ADD_FAILURE() << "never sent: " << missing;
}

}  // namespace
}  // namespace stel
