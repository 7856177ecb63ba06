// The match's fixed rules: time texts, fees and rewards, the wind offset, stars by time.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "match/ClockText.h"
#include "match/EliminationCountDownTimer.h"
#include "match/Gun.h"
#include "match/Level.h"
#include "match/LevelsManager.h"
#include "match/MConstants.h"
#include "match/MatchSetup.h"
#include "match/MultiPlayerGame.h"
#include "match/NetworkClock.h"
#include "match/RoomLevel.h"
#include "match/TimeTrialController.h"
#include "match/Timer.h"
#include "services/net/NetworkClient.h"
#include "services/net/NetworkSystem.h"
#include "tests/support/Harness.h"

namespace stel {
namespace {

// Checks the rules mostly as tables of inputs and expected results. Time texts, fees, rewards and
// the room's level come from static functions given plain values. The wind, the match kind and the
// current level are read from static fields of MConstants and MultiPlayerGame, so those tests put
// them back to their start values. The timers run as components in a Harness scene, and the
// elimination countdown also needs an offline client because its start time arrives as a room
// property.
struct TimeCase {
    float seconds;
    const char* format;
    const char* text;
};

TEST(FloatToTime, EveryFormatKey) {
    // A key without minutes drops them: 75.25 with "00.00" gives "15:25", with a colon before the
    // fraction although the key has a dot. Fractions of a half, quarter and eighth are exact in
    // binary, so the digits do not hang on rounding. The last case shows that 3599.9 is cut to
    // 59:59 and not rounded up.
    const TimeCase cases[] = {
        {75.5f, "#0:00.0", "1:15.5"},    {75.25f, "0:00.00", "1:15.25"},
        {75.5f, "0:00.0", "1:15.5"},     {75.125f, "0:00.000", "1:15.125"},
        {75.25f, "#0:00.00", "1:15.25"}, {75.125f, "#0:00.000", "1:15.125"},
        {75.5f, "#0:00", "1:15"},        {75.5f, "#00:00", "01:15"},
        {75.25f, "00.00", "15:25"},      {75.5f, "00.0", "15:5"},
        {75.125f, "00.000", "15:125"},   {5.5f, "#0.0", "5:5"},
        {5.125f, "#00.000", "05:125"},   {0.0f, "#0:00.0", "0:00.0"},
        {3599.9f, "#0:00", "59:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeTrialController::FloatToTime(c.seconds, c.format), c.text) << c.format;
}

TEST(FloatToTime, AnUnlistedKeyGivesError) {
    // An unknown or empty key is answered with a text and not an exception, so the word can end up
    // in a label.
    EXPECT_EQ(TimeTrialController::FloatToTime(75.5f, "mm:ss"), "error");
    EXPECT_EQ(TimeTrialController::FloatToTime(75.5f, ""), "error");
}

TEST(ClockText, WholeMinutesAndSeconds) {
    EXPECT_EQ(ClockText::MinutesSeconds(5.0f), "00 : 05");
    // Part of a second is dropped, so 4.99 already reads 04; 125 is 2 * 60 + 5.
    EXPECT_EQ(ClockText::MinutesSeconds(4.99f), "00 : 04");
    EXPECT_EQ(ClockText::MinutesSeconds(125.0f), "02 : 05");
}

TEST(MConstantsRules, EntryFeesAndLevelRewardsByBand) {
    // The fee rises by 100 every five levels and stays at 400 from 16 on. Each pair tests the
    // first and a later number of a band.
    const int fees[][2] = {{1, 100},  {5, 100},  {6, 200},  {10, 200},
                           {11, 300}, {15, 300}, {16, 400}, {30, 400}};
    for (auto [n, fee] : fees)
        EXPECT_EQ(MConstants::GetMTEntryFee(n), fee) << n;
    // The arguments are level and stars, and the results fit 100 + stars * step, where the step is
    // 50, 100, 150 or 200 by band: level 7 with 2 stars gives 100 + 2 * 100 = 300. No stars still
    // pays the 100.
    EXPECT_EQ(MConstants::GetLevelReward(1, 3), 250);
    EXPECT_EQ(MConstants::GetLevelReward(7, 2), 300);
    EXPECT_EQ(MConstants::GetLevelReward(12, 1), 250);
    EXPECT_EQ(MConstants::GetLevelReward(16, 3), 700);
    EXPECT_EQ(MConstants::GetLevelReward(16, 0), 100);
}

class WindTest : public ::testing::Test {
protected:
    // Reset before as well as after, since other tests write the same static fields.
    void SetUp() override { MConstants::ResetToStartValues(); }
    void TearDown() override { MConstants::ResetToStartValues(); }
};

TEST_F(WindTest, NoWindAimsAtTheCrosshair) {
    MConstants::DEAVITION = 0.0f;
    MConstants::Angle = 37.0f;
    // Exact equality is intended: without deviation the angle must not matter and no rounding may
    // creep in.
    EXPECT_EQ(Gun::WindAimPoint({1, 2, 100}), (Vector3{1, 2, 100}));
}

TEST_F(WindTest, ZeroDegreesMovesAlongMinusXAndNinetyAlongPlusY) {
    MConstants::DEAVITION = 3.0f;
    MConstants::TARGET_SCALE = 0.5f;  // d = 3 * 0.5 / 3 = 0.5
    MConstants::Angle = 0.0f;
    // The point moves by (-d * cos, d * sin) of the angle: d = 0.5 gives (-0.5, 0) at 0 degrees
    // and (0, 0.5) at 90. The depth stays as it was.
    Vector3 east = Gun::WindAimPoint({0, 0, 50});
    EXPECT_NEAR(east.x, -0.5f, 1e-5f);
    EXPECT_NEAR(east.y, 0.0f, 1e-5f);
    EXPECT_EQ(east.z, 50.0f);
    MConstants::Angle = 90.0f;
    Vector3 up = Gun::WindAimPoint({0, 0, 50});
    EXPECT_NEAR(up.x, 0.0f, 1e-5f);
    EXPECT_NEAR(up.y, 0.5f, 1e-5f);
}

// One row for each kind of match: the name it is known by, the level array it plays from and the
// flags that Apply must leave behind.
struct KindCase {
    const char* name;
    MatchKind kind;
    const char* levelArray;
    MConstants::GAME_MODES gameMode;  // what the flags hold after the menus left FREE behind
    bool isSinglePlayer;
    bool isRushMode;
};

TEST(MatchSetupRules, EachKindSetsItsFlagsAndIsReadBackFromThem) {
    using Mode = MConstants::GAME_MODES;
    for (const KindCase c :
         {KindCase{"ladder", MatchKind::Ladder, "Levels", Mode::SINGLE_PLAYER, true, false},
          KindCase{"bottle", MatchKind::Bottle, "BottleLevels", Mode::BOTTLE, true, false},
          KindCase{"versus", MatchKind::Versus, "MultiPlayerLevels", Mode::MULTI_PLAYER, false, false},
          KindCase{"rush", MatchKind::Rush, "Rush", Mode::FREE, false, true}}) {
        MConstants::ResetToStartValues();
        // Each row starts from the same leftover mode. The first three kinds must overwrite it,
        // while rush keeps FREE and is told apart by isRushMode.
        MConstants::CurrentGameMode = Mode::FREE;
        // An unknown name gives an empty result, which never equals a kind, as the "free" check
        // after the loop shows.
        ASSERT_EQ(MatchSetup::KindNamed(c.name), c.kind);
        EXPECT_STREQ(MatchSetup::NameOf(c.kind), c.name);
        MatchSetup::For(c.kind, 7).Apply();
        EXPECT_EQ(MConstants::CurrentLevelNumber, 7) << c.name;
        EXPECT_EQ(MConstants::CurrentGameMode, c.gameMode) << c.name;
        EXPECT_EQ(MultiPlayerGame::isSinglePlayer, c.isSinglePlayer) << c.name;
        EXPECT_EQ(MultiPlayerGame::isRushMode, c.isRushMode) << c.name;
        // Built from the static flags alone, so this proves that the kind, number and array
        // survive the round trip through them.
        const MatchSetup current = MatchSetup::Current();
        EXPECT_EQ(current.kind, c.kind) << c.name;
        EXPECT_EQ(current.levelNumber, 7) << c.name;
        EXPECT_STREQ(current.levelArray, c.levelArray) << c.name;
    }
    EXPECT_FALSE(MatchSetup::KindNamed("free"));
    MConstants::ResetToStartValues();
    MultiPlayerGame::ResetToStartValues();
}

struct RoomLevelCase {
    const char* what;
    PropertyTable room;
    int32_t ownLevel;
    int32_t played;
};

TEST(RoomLevelRules, TheRoomsVersusLevelIsPlayedWhenItIsOneOfTheCatalogues) {
    // Valid levels run from 1 to 30. The room's value counts only if it is an integer in that
    // range; otherwise the player's own level is used, clamped to it, so 40 becomes 30 and 0
    // becomes 1.
    constexpr int kLevels = 30;
    const char* key = MultiPlayerGame::VERSUS_LEVEL;
    for (const RoomLevelCase& c : {
             RoomLevelCase{"the room's level", {{key, int32_t{12}}}, 3, 12},
             RoomLevelCase{"the last level", {{key, int32_t{kLevels}}}, 3, kLevels},
             RoomLevelCase{"no level in the room", {}, 3, 3},
             RoomLevelCase{"level 0", {{key, int32_t{0}}}, 3, 3},
             RoomLevelCase{"a negative level", {{key, int32_t{-4}}}, 3, 3},
             RoomLevelCase{"past the catalogue", {{key, int32_t{kLevels + 1}}}, 3, 3},
             RoomLevelCase{"a level as text", {{key, std::string("12")}}, 3, 3},
             RoomLevelCase{"an own level past the catalogue", {}, 40, kLevels},
             RoomLevelCase{"an own level below it", {{key, int32_t{99}}}, 0, 1},
         })
        EXPECT_EQ(RoomLevel::Chosen(c.room, c.ownLevel, kLevels), c.played) << c.what;
    // With an empty catalogue the own level comes back unchanged, so the result is not proof that
    // such a level exists.
    EXPECT_EQ(RoomLevel::Own(40, 0), 40) << "no catalogue to clamp to";
}

class LevelTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MConstants::ResetToStartValues();
        auto* manager = GameObject::Create("levels")->AddComponent<LevelsManager>();
        level = GameObject::Create("level")->AddComponent<Level>();
        // With 100 s allowed, seconds spent read as percentages: 70 spent leaves 30%.
        level->time = 100.0f;
        manager->Levels = {level};
        timer = GameObject::Create("timer")->AddComponent<Timer>();
    }
    testing::Harness game;
    Level* level = nullptr;
    Timer* timer = nullptr;
};

TEST_F(LevelTimerTest, StarsByTheShareOfTimeLeft) {
    // 30% left still earns three stars, 20% and 15% earn two, and 10% earns one.
    const float spentAndStars[][2] = {{60.0f, 3}, {70.0f, 3}, {80.0f, 2}, {85.0f, 2}, {90.0f, 1}};
    for (auto [spent, stars] : spentAndStars) {
        timer->time = spent;
        EXPECT_EQ(timer->getStars(), static_cast<int>(stars)) << spent;
    }
}

TEST_F(LevelTimerTest, TheLevelShownIsTheOneTheFlagsName) {
    auto* second = GameObject::Create("second")->AddComponent<Level>();
    LevelsManager::instance->Levels.push_back(second);
    auto* bottle = GameObject::Create("bottle")->AddComponent<Level>();
    // Level numbers count from 1, so number 2 picks the second slot; the empty first slot would
    // show up an index that is off by one.
    LevelsManager::instance->BottleLevels = {nullptr, bottle};
    MultiPlayerGame::isSinglePlayer = true;
    MConstants::CurrentLevelNumber = 2;
    EXPECT_EQ(LevelsManager::instance->CurrentLevel(), second);
    // The number stays at 2, so only the mode switches the lookup from Levels to BottleLevels.
    MConstants::CurrentGameMode = MConstants::GAME_MODES::BOTTLE;
    EXPECT_EQ(LevelsManager::instance->CurrentLevel(), bottle);
    // One past the end of both arrays: the result is null, which callers have to expect.
    MConstants::CurrentLevelNumber = 3;
    EXPECT_EQ(LevelsManager::instance->CurrentLevel(), nullptr);
    // SetUp resets only MConstants, so isSinglePlayer has to be put back here.
    MultiPlayerGame::ResetToStartValues();
}

}  // namespace
}  // namespace stel

namespace stel {
namespace {

class EliminationCountdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        NetworkSystem::Get();  // the room clock follows the engine's
        NetworkClient::Instance().SetOfflineMode(true);
    }
    void TearDown() override { NetworkClient::Instance().Reset(); }
    testing::Harness game;
};

TEST_F(EliminationCountdownTest, WithoutALabelItSaysSoAndDoesNothing) {
    auto* timer = GameObject::Create("timer")->AddComponent<EliminationCountDownTimer>();
    game.Frame();
    EXPECT_TRUE(game.log.Contains("Reference to 'Text' is not set. Please set a valid reference."));
    // Without its label the timer switches itself off, so setting Text later is not enough to
    // start it.
    EXPECT_FALSE(timer->enabled());
}

TEST_F(EliminationCountdownTest, CountsDownWithTwoDecimalsAndRaisesItsEventOnce) {
    GameObject* obj = GameObject::Create("timer");
    // Kept inactive until Text is set; otherwise the timer could wake without a label and switch
    // itself off, as in the test above.
    obj->SetActive(false);
    auto* timer = obj->AddComponent<EliminationCountDownTimer>();
    timer->Text = GameObject::Create("label")->AddComponent<Text>();
    obj->SetActive(true);
    int expired = 0;
    int id = EliminationCountDownTimer::SubscribeOnCountdownTimerHasExpired([&] { ++expired; });
    game.Frame();
    // The countdown starts when the room's start time arrives under this key; giving the present
    // moment leaves the full time to run.
    timer->OnRoomPropertiesUpdate({{"EliminationCountDownTimer", NetworkClock::Now()}});
    game.RunFor(1.0f);
    // Only the length is checked, since the exact hundredths depend on how the frames fall.
    EXPECT_EQ(timer->Text->text.size(), 4u) << timer->Text->text;  // "4.00"-like
    // 1.0 + 4.2 = 5.2 s in all, just past the end of the count. The further second below shows
    // that the event is not raised again.
    game.RunFor(4.2f);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(timer->Text->text, "");
    game.RunFor(1.0f);
    EXPECT_EQ(expired, 1);
    // The event is static and the handler refers to the local counter, so a handler left behind
    // would write to a dead variable.
    EliminationCountDownTimer::UnsubscribeOnCountdownTimerHasExpired(id);
}

}  // namespace
}  // namespace stel
