// The missions screen: the daily rotation, shared counters, claims and the badge.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/MConstants.h"
#include "match/MultiPlayerGame.h"
#include "progression/MissionTime.h"
#include "progression/SCMissionManager.h"
#include "progression/SCMissionUIItem.h"
#include "scenes/MissionsScreenBuilder.h"
#include "scenes/UiFactory.h"
#include "tests/support/Harness.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

using namespace std::chrono_literals;

// 2026-03-01 12:00:00 UTC.
const WallClock::TimePoint kMarch1 = std::chrono::sys_days{std::chrono::March / 1 / 2026} + 12h;

// Twice the reward goes in as the doubled one, so the default mission pays 500 plainly or 1000
// doubled. The braces fill SCMission by position, so the order here must follow its fields.
SCMission Mission(MISSIONS kind, int target, const std::string& text, int reward = 500) {
    return {kind, text, reward, reward * 2, target};
}

// BUILD_ISLAND stands both in day one and in the weekly group, which the tests of shared claims
// and of the badge rely on. Each text is unique, because Row finds a mission by its text alone.
MissionCatalogue TestMissions() {
    MissionCatalogue c;
    // Its 400 differs from the weekly island's 900, so the gold after a claim tells which of the
    // two rows paid.
    c.daily[0] = {Mission(MISSIONS::BUILD_ISLAND, 1, "day one island", 400),
                  Mission(MISSIONS::WATCH_AD, 2, "day one ads")};
    c.daily[1] = {Mission(MISSIONS::COMPLETE_LEVELS, 3, "day two levels"),
                  Mission(MISSIONS::HIT_BRAINS, 1, "day two brains")};
    c.daily[2] = {Mission(MISSIONS::HUNT_ANIMALS, 5, "day three hunt")};
    c.weekly = {Mission(MISSIONS::BUILD_ISLAND, 1, "weekly island", 900)};
    c.special = {Mission(MISSIONS::HUNT_HEARTS, 5, "special hearts")};
    return c;
}

// Holds the clock still at noon and builds the screen only at the first Open, so a test can seed
// the preferences and counters before the manager reads them. Time then moves only in Reopen,
// while the panel is hidden.
class MissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        WallClock::Pin(kMarch1);
        store = testing::MakeProfileStore();
        store->playerData.PlayerGold = 1000;
        canvas = UiFactory::Canvas("Canvas");
        panel = UiFactory::Overlay("Missions", canvas);
        panel->SetActive(false);
        badge = UiFactory::Label("Badge", canvas, {}, "", 20);
    }
    // The pin is set through a static call and would outlast the fixture, so it is taken off after
    // each test.
    void TearDown() override { WallClock::Pin(std::nullopt); }

    // Builds the manager once and reuses it afterwards, so later calls only show the panel again.
    // The frame played after activation lets the screen settle before a test reads its texts.
    SCMissionManager* Open() {
        if (!manager)
            manager = MissionsScreenBuilder::Build(
                panel, badge, [this] { noVideoShown = true; }, TestMissions());
        panel->SetActive(true);
        h.Frame();
        return manager;
    }
    void Close() {
        panel->SetActive(false);
        h.Frame();
    }
    // The hours add up over calls, since each moves the clock on from where it stands: 23h and
    // then 2h put the screen 25 hours after the first showing.
    void Reopen(std::chrono::hours later) {
        Close();
        WallClock::Advance(later);
        Open();
    }
    // The row showing a mission of that description.
    SCMissionUIItem* Row(const std::string& description) {
        // Rows that are hidden or have no description text are passed over. Call Open first, as
        // manager is null until then.
        for (SCMissionUIItem* item : manager->Items())
            if (item->rewardDisTex && item->rewardDisTex->text == description &&
                item->gameObject()->activeInHierarchy())
                return item;
        // A missing row gives null, which callers must check before use unless the catalogue
        // guarantees the row.
        return nullptr;
    }
    // Picks the daily rows by their parent, not by kind, and keeps the order of Items(), so
    // comparing the result checks the order of the missions too.
    std::vector<std::string> DailyRows() {
        std::vector<std::string> shown;
        for (SCMissionUIItem* item : manager->Items())
            if (item->transform()->parent() == manager->dailyMissionRectTransform->transform())
                shown.push_back(item->rewardDisTex->text);
        return shown;
    }

    // Declared first, so it is built before the other members and before SetUp runs, and destroyed
    // last.
    testing::Harness h;
    PlayerDataController* store = nullptr;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    Text* badge = nullptr;
    bool noVideoShown = false;
    SCMissionManager* manager = nullptr;
};

// The forms without a Z are checked only for being readable or against one another, so nothing
// here fixes which UTC instant they mean.
TEST(MissionTimeTest, ReadsWhatItWritesAndTheFormsOfOlderSaves) {
    EXPECT_EQ(MissionTime::Format(kMarch1), "2026-03-01T12:00:00Z");
    EXPECT_EQ(MissionTime::Parse("2026-03-01T12:00:00Z"), kMarch1);
    for (const char* local :
         {"3/1/2026 12:00:00 PM", "03/01/2026 12:00:00", "01.03.2026 12:00:00", "2026-03-01 12:00:00"})
        EXPECT_TRUE(MissionTime::Parse(local).has_value()) << local;
    // These two pin the twelve-hour clock: 1:30 PM is 13:30, and 12:05 AM is five past midnight,
    // not past noon.
    EXPECT_EQ(MissionTime::Parse("3/1/2026 1:30:00 PM"), MissionTime::Parse("2026-03-01 13:30:00"));
    EXPECT_EQ(MissionTime::Parse("3/1/2026 12:05:00 AM"), MissionTime::Parse("2026-03-01 00:05:00"));
    // An empty text, month 13, hour 13 beside PM and a stray character after the Z must each give
    // no value, so a correct beginning is not enough.
    for (const char* junk :
         {"", "yesterday", "2026-13-01T00:00:00Z", "3/1/2026 13:00:00 PM", "2026-03-01T12:00:00Zx"})
        EXPECT_FALSE(MissionTime::Parse(junk).has_value()) << junk;
}

TEST_F(MissionsTest, AFirstShowingStartsTheDayWithoutRotating) {
    Open();
    EXPECT_EQ(PlayerPrefs::GetString("Mission_time"), "2026-03-01T12:00:00Z");
    EXPECT_EQ(manager->currentMissionId, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("MissionId"));
    // With the whole day still ahead the countdown reads 23h 59m, not 24h 0m; an hour before the
    // change it likewise reads 0h 59m.
    EXPECT_EQ(manager->dailMissiontime->text, "23h 59m");
    EXPECT_TRUE(h.log.Contains("Time until next mission refresh: 23h 59m"));
    EXPECT_EQ(DailyRows(), (std::vector<std::string>{"day one island", "day one ads"}));
}

TEST_F(MissionsTest, TheDailySetRotatesOnceADayHasPassedAndClearsTheNewSetsCounters) {
    // Day two's mission starts out both complete and claimed, so the zeros checked after the
    // rotation can only come from clearing.
    SCMissionManager::SaveMissionData(MISSIONS::COMPLETE_LEVELS, 3);
    PlayerPrefs::SetInt("MissionClaimedCOMPLETE_LEVELS", 1);
    Open();
    Reopen(23h);
    EXPECT_EQ(manager->currentMissionId, 0);
    EXPECT_EQ(manager->dailMissiontime->text, "0h 59m");

    // Now 25 hours have passed since the stamp. The new stamp is the moment of this showing, 13:00
    // on March 2, not the old stamp plus 24 hours.
    Reopen(2h);
    EXPECT_EQ(PlayerPrefs::GetInt("MissionId"), 1);
    EXPECT_EQ(DailyRows(), (std::vector<std::string>{"day two levels", "day two brains"}));
    EXPECT_EQ(PlayerPrefs::GetInt("MissionCountCOMPLETE_LEVELS"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("MissionClaimedCOMPLETE_LEVELS"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Mission_time"), "2026-03-02T13:00:00Z");

    // Exactly 24 hours is already enough to rotate. Two more rotations take the id from 1 to 2 and
    // then round to 0, as there are three daily sets.
    Reopen(24h);
    Reopen(24h);
    EXPECT_EQ(PlayerPrefs::GetInt("MissionId"), 0);
    EXPECT_EQ(DailyRows(), (std::vector<std::string>{"day one island", "day one ads"}));
}

// The bad stamp is treated as a fresh start at the current time, without a rotation, so 25 hours
// later the id moves from 0 to just 1.
TEST_F(MissionsTest, AnUnreadableTimeIsReplacedSoTheRotationCanGoOn) {
    PlayerPrefs::SetString("Mission_time", "31/31/31 nonsense");
    Open();
    EXPECT_EQ(PlayerPrefs::GetString("Mission_time"), "2026-03-01T12:00:00Z");
    Reopen(25h);
    EXPECT_EQ(PlayerPrefs::GetInt("MissionId"), 1);
}

TEST_F(MissionsTest, ARestartShowsTheSetTheLastRotationChose) {
    // The stamp below is only an hour old, so no rotation is due and set 2 must come from the
    // saved id.
    PlayerPrefs::SetInt("MissionId", 2);
    PlayerPrefs::SetString("Mission_time", MissionTime::Format(kMarch1 - 1h));
    Open();
    EXPECT_EQ(DailyRows(), std::vector<std::string>{"day three hunt"});
}

TEST_F(MissionsTest, MissionsOfOneKindShareTheirCounterAndTheirClaim) {
    Open();
    // One call raises the counter of the kind, which both island rows read. The hour in Reopen is
    // too short to rotate the daily set away.
    SCMissionManager::SaveMissionData(MISSIONS::BUILD_ISLAND);
    Reopen(1h);
    SCMissionUIItem* daily = Row("day one island");
    SCMissionUIItem* weekly = Row("weekly island");
    ASSERT_TRUE(daily && weekly);
    EXPECT_EQ(daily->rewardCounTex->text, "1/1");
    EXPECT_EQ(weekly->rewardCounTex->text, "1/1");
    EXPECT_EQ(badge->text, "2");

    // Only the clicked row pays: 1000 + 400 = 1400, without the weekly 900. The weekly row is
    // still marked claimed, so nothing is left to collect and the badge falls back to "!".
    daily->getRewardBtn->Click();
    EXPECT_EQ(store->playerData.PlayerGold, 1400);
    EXPECT_TRUE(weekly->IsItemClaimed());
    EXPECT_FALSE(weekly->getRewardBtn->interactable);
    EXPECT_TRUE(weekly->collected->activeSelf());
    EXPECT_EQ(badge->text, "!");
    EXPECT_EQ(PlayerPrefs::GetInt("MissionClaimedBUILD_ISLAND"), 1);
}

TEST_F(MissionsTest, AClaimPaysOnceAndTheBadgeCountsWhatIsLeft) {
    SCMissionManager::SaveMissionData(MISSIONS::BUILD_ISLAND);
    SCMissionManager::SaveMissionData(MISSIONS::WATCH_AD, 2);
    Open();
    EXPECT_EQ(badge->text, "3");  // the island counts in both groups
    SCMissionUIItem* ads = Row("day one ads");
    // The handlers are called directly, past the button's interactable state, so the item itself
    // must refuse a repeat. Gold stops at 1000 + 500; three payments would have made it 3000.
    ads->OnClaim();
    ads->OnClaim();
    ads->On2xClaim();
    EXPECT_EQ(store->playerData.PlayerGold, 1500);
    EXPECT_EQ(badge->text, "2");
}

// The failed doubled claim must leave the mission unclaimed, so the player can still take the
// plain reward.
TEST_F(MissionsTest, ADoubledClaimWithoutAVideoShowsTheNoticeAndPaysNothing) {
    SCMissionManager::SaveMissionData(MISSIONS::WATCH_AD, 2);
    Open();
    Row("day one ads")->get2XRewardBtn->Click();
    EXPECT_TRUE(noVideoShown);
    EXPECT_EQ(store->playerData.PlayerGold, 1000);
    EXPECT_FALSE(Row("day one ads")->IsItemClaimed());
}

TEST_F(MissionsTest, ProgressIsShownWithinTheTarget) {
    // Seven counted against a target of 2 must show as 2/2 and a full bar; unclamped it would be
    // 7/2 and a fill of 3.5.
    SCMissionManager::SaveMissionData(MISSIONS::WATCH_AD, 7);
    Open();
    SCMissionUIItem* ads = Row("day one ads");
    EXPECT_EQ(ads->rewardCounTex->text, "2/2");
    EXPECT_FLOAT_EQ(ads->rewardFillImage->fillAmount, 1.0f);
    SCMissionUIItem* hearts = Row("special hearts");
    EXPECT_EQ(hearts->rewardCounTex->text, "0/5");
    EXPECT_FLOAT_EQ(hearts->rewardFillImage->fillAmount, 0.0f);
    EXPECT_FALSE(hearts->getRewardBtn->interactable);
}

TEST(MissionCatalogueTest, TheGamesMissionsAreAllKnownAndEverySetHasSome) {
    // Must exist before Load, or a complaint about an unknown kind would be logged unseen and the
    // check below would pass for nothing.
    LogCapture log;
    const MissionCatalogue c = MissionCatalogue::Load();
    for (const auto& set : c.daily)
        EXPECT_FALSE(set.empty());
    EXPECT_FALSE(c.weekly.empty());
    EXPECT_FALSE(log.Contains("unknown kind"));
    // The special group may be empty, as only the daily sets and the weekly group are required to
    // hold missions, but whatever it holds must obey the same rules.
    for (const auto* group : {&c.daily[0], &c.daily[1], &c.daily[2], &c.weekly, &c.special})
        for (const SCMission& m : *group) {
            EXPECT_FALSE(m.rewardDis.empty());
            EXPECT_GT(m.countToGetreward, 0);
            EXPECT_GT(m.reward2x, m.reward);
        }
}

}  // namespace
}  // namespace stel

namespace stel {
namespace {

// Of the four matches, only the wins on level 4 and on the last level count, which gives 2. The
// last one also adds 1 to the boss counter, so a single win can feed two missions.
TEST(MissionCountTest, LadderWinsCountAndTheLastLevelCountsAsTheBoss) {
    testing::Harness h;
    MultiPlayerGame::isSinglePlayer = true;
    MConstants::CurrentLevelNumber = 4;
    SCMissionManager::CountMatch(true);
    SCMissionManager::CountMatch(false);
    MConstants::CurrentLevelNumber = MConstants::MAX_LEVELS;
    SCMissionManager::CountMatch(true);
    MultiPlayerGame::isSinglePlayer = false;
    SCMissionManager::CountMatch(true);  // a versus win is no ladder level
    EXPECT_EQ(PlayerPrefs::GetInt("MissionCountCOMPLETE_LEVELS"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("MissionCountPLAY_BOSS_LEVEL"), 1);
    // The level number and the mode are static, so they are put back for the tests that follow.
    MConstants::ResetToStartValues();
    MultiPlayerGame::ResetToStartValues();
}

}  // namespace
}  // namespace stel
