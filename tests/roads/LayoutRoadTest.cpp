// Every screen of the game opened the way a player opens it, at the four screen shapes the game is
// tried on, each checked for its layout by the scripts' layout steps: the menu a new player meets, the
// menu with every mode open, the results of won and lost ladder levels with their pop-ups and adverts,
// the versus and rush HUD and the versus results, the island, a claimed mission, the rifle a first win
// grants and a rank-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/roads/UiRoad.h"

namespace stel {
namespace {

using testing::RoadResult;
using testing::UiRoad;

struct LayoutRoad {
    const char* script;
    const char* flags;
    std::function<void(PlayerDataSerializeable&)> profile;  // empty: the first start's
};

const LayoutRoad kRoads[] = {
    {"layout_menu_first_start.ui", "", {}},
    {"layout_menu_every_mode.ui", "",
     [](PlayerDataSerializeable& p) {
         testing::EveryModeOpen(p);
         p.PlayerGold = 4000;
     }},
    {"layout_ladder_results.ui", "--mode ladder --level 1", {}},
    {"layout_ladder_rating.ui", "--mode ladder --level 2",
     [](PlayerDataSerializeable& p) {
         p.LastUnlockedLevel = 2;
         p.currentSelectLevel = 2;
     }},
    {"layout_ladder_failed.ui", "--mode ladder --level 1", {}},
    // The longest name a player can type, and one in Japanese, on the two-shooter HUD and results.
    {"layout_versus_results.ui", "--mode versus --level 1",
     [](PlayerDataSerializeable& p) {
         testing::EveryModeOpen(p);
         p.playerName = "Maximilian Bauer";
     }},
    {"layout_rush_hud.ui", "--mode rush --level 1",
     [](PlayerDataSerializeable& p) {
         testing::EveryModeOpen(p);
         p.playerName = "さくら";
     }},
    {"layout_island.ui", "", testing::EveryModeOpen},
    {"missions_doubled_claim.ui", "--mode ladder --level 1", {}},
    {"first_win_rifle_showcase.ui", "", {}},
    {"layout_rank_up.ui", "--mode ladder --level 2",
     [](PlayerDataSerializeable& p) {
         p.LastUnlockedLevel = 2;
         p.currentSelectLevel = 2;
         p.xpoints = 900;
     }},
};

constexpr const char* kScreens[] = {"1280x720", "1920x1080", "1024x768", "720x1280"};

class LayoutRoadTest : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(LayoutRoadTest, EveryScreenOnTheRoadHoldsTogether) {
    const LayoutRoad& road = kRoads[std::get<0>(GetParam())];
    const std::string screen = kScreens[std::get<1>(GetParam())];
    UiRoad run(road.script);
    if (road.profile) run.WithProfile(road.profile);
    RoadResult r = run.Flags(std::string(road.flags) + " --screen " + screen).Run();
    EXPECT_EQ(r.status, 0) << road.script << " at " << screen << "\n" << r.output;
}

std::string Name(const ::testing::TestParamInfo<std::tuple<int, int>>& info) {
    std::string script = kRoads[std::get<0>(info.param)].script;
    script = script.substr(0, script.find('.'));
    std::string screen = kScreens[std::get<1>(info.param)];
    return script + "_" + screen;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutRoadTest,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(std::size(kRoads))),
                                            ::testing::Range(0, static_cast<int>(std::size(kScreens)))),
                         Name);

}  // namespace
}  // namespace stel
