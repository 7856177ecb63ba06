// The multi-player results kit: the award by position, the leaderboard rows, the countdown that
// leaves the room, the counting label, toasts, the back-key stack, the kill log and the shake.
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/MConstants.h"
#include "match/PlayerController.h"
#include "match/PlayerInputController.h"
#include "match_ui/AnnouncerModal.h"
#include "match_ui/BackButton.h"
#include "match_ui/EndGameCountDown.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/GameOverUIController.h"
#include "match_ui/InGameLeaderboardModal.h"
#include "match_ui/InGameNotification.h"
#include "match_ui/InGameNotificationManager.h"
#include "match_ui/KillLogPhrases.h"
#include "match_ui/LeaderboardUI.h"
#include "match_ui/LeaderboardUIElement.h"
#include "match_ui/MultiplayerEndGameModal.h"
#include "match_ui/NumberDisplay.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/OnlineMatchResults.h"
#include "match_ui/OnlineUIController.h"
#include "match_ui/TimedModal.h"
#include "match_ui/UiShake.h"
#include "profile/CountriesFlags.h"
#include "tests/match_ui/HudFixture.h"
#include "tests/support/TestProfile.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"
#include "util/PerlinNoise.h"

namespace stel {
namespace {

// Each test starts with a built HUD scene, an empty menu scene to leave for, a profile holding
// 1000 gold and a pointer to the end-of-match modal. The expected gold totals below count from
// that 1000.
class MatchModalsTest : public testing::HudTest {
protected:
    void SetUp() override {
        // The modal's countdown ends by loading the menu, so a scene must be registered under that
        // name. An empty one is enough to check the change.
        SceneManager::AddScene(SceneNames::Menu, [](Scene&) {});
        HudTest::SetUp();
        // The flag is static and outlives a test. Clearing it here means that a raised flag comes
        // from the test that reads it.
        MainMenuRequests::isRankUp = false;
        store = testing::MakeProfileStore();
        profile().PlayerGold = 1000;
        // This pointer belongs to the current scene. A test that loads the scene again has to
        // fetch it again, as the award test does.
        modal = hud.modals.endGame;
    }

    PlayerDataSerializeable& profile() { return store->playerData; }

    // Three players, the local one at the given rank.
    void ShowWithLocalRank(int rank) {
        std::vector<LeaderboardElement> list;
        // Ranks 1 to 3 are filled first, with scores 99, 98 and 97. For a rank above 3 these are
        // all rivals and the local player is added as a fourth entry, so rank 9 gives the ranks 1,
        // 2, 3, 9. The award therefore has to follow the stored rank and not the place in the
        // list.
        for (int r = 1; r <= 3; ++r) {
            LeaderboardElement e(r == rank ? "Me" : "Rival" + std::to_string(r), Color::red(), 100 - r, "DE");
            e.SetRank(r);
            e.SetLocal(r == rank);
            list.push_back(e);
        }
        if (rank > 3) {
            LeaderboardElement me("Me", Color::red(), 1, "DE");
            me.SetRank(rank);
            me.SetLocal(true);
            list.push_back(me);
        }
        // The list has to be handed over before Show, which works out the award text from it.
        modal->setLeadeBoarList(list);
        modal->Show();
        h.Frame();
    }

    std::string AwardText() { return modal->m_AwardText->text; }

    PlayerDataController* store = nullptr;
    MultiplayerEndGameModal* modal = nullptr;
};

// Checks what one showing of the modal pays and records for five finishing positions, including
// one past the end of the award table.
TEST_F(MatchModalsTest, AwardFollowsTheLocalPlayersPosition) {
    struct Case {
        int rank;
        std::string text;
        int gold;
        int experience;
        bool win;
        int winCountChange;
    };
    // The gold is three times GetAwardAmount: 3 * 400 = 1200 for first and 3 * 1 = 3 for ninth.
    // The experience figures equal 300 divided by the rank in whole numbers, so ninth gets 33.
    // Second place still counts as a win, yet LastWinCount goes up for first place alone and drops
    // to -1 for the others.
    const Case cases[] = {
        {1, "Your Position 1st", 1200, 300, true, 1},  {2, "Your Position 2nd", 600, 150, true, -1},
        {3, "Your Position 3rd", 300, 100, false, -1}, {9, "Your Position 9th", 3, 33, false, -1},
        {10, "Your Position 10", 0, 30, false, -1},  // past the table: no suffix, no gold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        // A fresh scene is needed for each case, because a modal that has already paid does not
        // pay again on a second showing.
        SceneManager::LoadScene("HudScene");
        h.Frame();
        modal = hud.modals.endGame;
        // The whole profile is reset, so experience, win count and level from the previous case
        // cannot add up into this one.
        profile() = PlayerDataSerializeable{};
        profile().PlayerGold = 1000;
        const int cashBefore = profile().PlayerCash;
        ShowWithLocalRank(c.rank);
        EXPECT_EQ(AwardText(), c.text);
        EXPECT_EQ(modal->m_AwardAmountText->text, std::to_string(c.gold));
        EXPECT_EQ(profile().PlayerGold, 1000 + c.gold);
        EXPECT_EQ(profile().xpoints, c.experience);
        EXPECT_EQ(MConstants::isPlayerWin, c.win);
        EXPECT_EQ(profile().LastWinCount, c.winCountChange);
        // Cash is checked as a range, from 500 up to but not including 1000, while the gold has an
        // exact figure.
        EXPECT_GE(profile().PlayerCash - cashBefore, 500);
        EXPECT_LT(profile().PlayerCash - cashBefore, 1000);
        EXPECT_EQ(profile().multiplayerLevel, 1);
        EXPECT_TRUE(MConstants::isToShowAd);
        EXPECT_EQ(modal->m_CurrencyDisplay->text, std::to_string(1000 + c.gold));
        EXPECT_TRUE(h.log.Contains("SetupAwardDisplay " + std::to_string(c.experience)));
    }
}

// The table starts at 400 and halves in whole numbers, so 25 becomes 12 and ninth place still gets
// 1.
TEST_F(MatchModalsTest, AwardTableHalvesFromFirstToNinth) {
    const int expected[] = {400, 200, 100, 50, 25, 12, 6, 3, 1};
    for (int rank = 1; rank <= 9; ++rank)
        EXPECT_EQ(MultiplayerEndGameModal::GetAwardAmount(rank), expected[rank - 1]) << rank;
    // Ranks outside 1 to 9 must give 0. They need their own check in the code: a bare shift by
    // rank - 1 would be undefined in C++ for 0, -1 and 64.
    for (int rank : {0, -1, 10, 64})
        EXPECT_EQ(MultiplayerEndGameModal::GetAwardAmount(rank), 0) << rank;
}

// The gold stays at 1000 + 1200 = 2200 after the second showing, and the label is back at 10
// although four seconds had run. The level count is not held back: it reads 2 here, against 1
// after the single showing in the award test.
TEST_F(MatchModalsTest, ASecondShowingPaysNothingMoreAndRestartsTheCountdown) {
    ShowWithLocalRank(1);
    h.RunFor(4.0f);
    modal->Show();
    h.Frame();
    EXPECT_EQ(profile().PlayerGold, 2200);
    EXPECT_EQ(modal->m_CountDown->GetComponent<Text>()->text, "10");
    EXPECT_EQ(profile().multiplayerLevel, 2);
}

// Both result screens can appear for one match, and the one that comes first pays. Here the
// game-over screen adds 500 to the 1000, and the modal must repeat that 500 instead of its usual
// 1200 for first place.
TEST_F(MatchModalsTest, OnlineEndWithBothResultScreensPaysGoldOnce) {
    PlayerInputController* me = Shooter("Me", 90, true, 0);
    hud.gameOver->winnerUiController->InitData(me->pController.get(), 500);
    ShowWithLocalRank(1);
    EXPECT_EQ(profile().PlayerGold, 1500);  // the game-over screen paid first; the modal shows its award only
    EXPECT_EQ(AwardText(), "Your Position 1st");
    EXPECT_EQ(modal->m_AwardAmountText->text, "500") << "what the match paid, not an award it did not";
}

// The same rule in the opposite order: the modal pays 1200 first, so the 500 passed to the
// game-over screen is neither paid nor shown.
TEST_F(MatchModalsTest, WhenTheModalPaysFirstTheGameOverScreenShowsItsAwardAndPaysNothing) {
    PlayerInputController* me = Shooter("Me", 90, true, 0);
    ShowWithLocalRank(1);
    hud.gameOver->winnerUiController->InitData(me->pController.get(), 500);
    EXPECT_EQ(profile().PlayerGold, 2200);
    EXPECT_EQ(hud.gameOver->winnerUiController->rewardText->text, "1200");
}

// Turns two shooters' scores into a ranked list, then sends the same pair through the results
// component to the modal and its payment.
TEST_F(MatchModalsTest, OnlineResultsRankBothShootersAndAWinIsTheFirstPlaceBetweenTwo) {
    struct Case {
        const char* name;
        float mine, rivals;
        std::vector<std::string> order;  // names, first place first
        std::vector<int> ranks;
        bool win;
        int gold;
    };
    // On a tie both get rank 1, so the local player is paid as a winner even when listed second.
    const Case cases[] = {
        {"ahead", 47, 39, {"Me", "Rival"}, {1, 2}, true, 1200},
        {"behind", 39, 47, {"Rival", "Me"}, {1, 2}, false, 600},
        {"a tie wins for both", 40, 40, {"Rival", "Me"}, {1, 1}, true, 1200},  // in the order given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The modal pays once, so each case needs a newly loaded scene, and the gold is set back
        // to 1000 for it.
        SceneManager::LoadScene("HudScene");
        h.Frame();
        profile().PlayerGold = 1000;
        const PlayerController* me = Shooter("Me", c.mine, true, 0)->pController.get();
        const PlayerController* rival = Shooter("Rival", c.rivals, false, 1)->pController.get();
        // The rival is passed first on purpose. The case where the local player is ahead then
        // proves that the list is sorted, and the tie proves that equal scores keep the order
        // given.
        const std::vector<LeaderboardElement> list = OnlineMatchResults::Leaderboard({rival, me});
        ASSERT_EQ(list.size(), 2u);
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i].description(), c.order[i]);
            EXPECT_EQ(list[i].rank(), c.ranks[i]);
            EXPECT_EQ(list[i].local(), c.order[i] == "Me");
        }
        auto* results = GameObject::Create("Results")->AddComponent<OnlineMatchResults>();
        results->modal = hud.modals.endGame;
        // The pair goes in the other way round here, so the outcome must not depend on which
        // shooter is named first.
        results->Show({me, rival});
        h.Frame();
        EXPECT_TRUE(hud.modals.endGame->gameObject()->activeSelf());
        EXPECT_EQ(MConstants::isPlayerWin, c.win);
        EXPECT_EQ(profile().PlayerGold, 1000 + c.gold);
        EXPECT_EQ(hud.modals.endGame->m_Leaderboard->rows().size(), 2u);
    }
}

// The 250 points already held and the 300 for first place make 550, which must be more than rank 1
// covers. The modal only raises a request flag for the menu; the rank itself is not checked here.
TEST_F(MatchModalsTest, RankUpIsRaisedWhenExperienceOutgrowsTheRank) {
    profile().Rank = 1;
    profile().xpoints = 250;
    ShowWithLocalRank(1);
    EXPECT_TRUE(MainMenuRequests::isRankUp);
}

TEST_F(MatchModalsTest, LeaderboardRowsFollowTheListAndClampNegativeScores) {
    // This showing fills the board with three rows first, so the two counted at the end prove that
    // Setup replaces rows and does not add to them.
    ShowWithLocalRank(1);
    LeaderboardUI* board = modal->m_Leaderboard.get();
    board->Setup({LeaderboardElement("Ann", Color::green(), -5, "JP"),
                  LeaderboardElement("Bob", Color::blue(), 7, "DE")});
    // The children are counted after a frame has run, by which time the rows of the earlier list
    // must have left the hierarchy.
    h.Frame();
    ASSERT_EQ(board->rows().size(), 2u);
    EXPECT_EQ(board->rows()[0]->m_Description->text, "Ann");
    EXPECT_EQ(board->rows()[0]->m_Description->color, Color::green());
    EXPECT_EQ(board->rows()[0]->m_Score->text, "0");
    EXPECT_EQ(board->rows()[0]->m_Badge->color, Color::green());
    EXPECT_EQ(board->rows()[1]->m_Score->text, "7");
    EXPECT_EQ(board->rows()[1]->m_CountryName->text, CountriesFlags::GetNameOfCountry("DE"));
    EXPECT_EQ(board->GetComponentsInChildren<LeaderboardUIElement>().size(), 2u);  // old rows gone
}

// The template has the row component but none of its widgets. Setup must get through such a row
// and name each missing piece in the log, so that a badly built template can be traced.
TEST_F(MatchModalsTest, RowWithoutWidgetsLogsEachMissingOne) {
    GameObject* rowTemplate = GameObject::CreateTemplate("Row");
    rowTemplate->AddComponent<LeaderboardUIElement>();
    GameObject* obj = GameObject::Create("Board");
    auto* board = obj->AddComponent<LeaderboardUI>();
    board->m_RowTemplate = rowTemplate;
    board->Setup({LeaderboardElement("Ann", Color::green(), 3, "JP")});
    for (const char* warning : {"No description text UI", "No score text UI", "No badge image UI"})
        EXPECT_TRUE(h.log.Contains(warning)) << warning;
}

// With two entries marked local, the later one decides: ranks 1 and 3 give the third-place text.
// No frame runs after Show, so the text has to be set within that call.
TEST_F(MatchModalsTest, LocalPlayerIsTheLastLocalElement) {
    LeaderboardElement first("Me", Color::red(), 5, "DE"), second("Me too", Color::red(), 4, "DE");
    first.SetLocal(true);
    first.SetRank(1);
    second.SetLocal(true);
    second.SetRank(3);
    modal->setLeadeBoarList({first, second});
    modal->Show();
    EXPECT_EQ(AwardText(), "Your Position 3rd");
}

// Records each change of the label together with the callback, so one list proves both the texts
// and their order.
TEST_F(MatchModalsTest, CountdownShowsEverySecondAndCallsBackOnceAtZero) {
    GameObject* obj = GameObject::Create("CountDown");
    auto* label = obj->AddComponent<Text>();
    auto* countDown = obj->AddComponent<EndGameCountDown>();
    h.Frame();
    // The object hides itself by the first frame, so StartCountDown is called on an inactive
    // object and still has to get it counting.
    EXPECT_FALSE(obj->activeSelf());  // hidden until started
    std::vector<std::string> shown;
    int calls = 0;
    // The callback stores the label as it stands at that moment. The entry call:0 shows that the
    // label reaches 0 before the callback runs.
    countDown->StartCountDown(10.0f, [&] {
        ++calls;
        shown.push_back("call:" + label->text);
    });
    // Taken before a frame has run, so the 10 has to be written by StartCountDown itself.
    shown.push_back(label->text);
    // 240 frames of 0.05 seconds make 12 seconds, two more than the countdown, so that a repeated
    // callback would be noticed.
    for (int frame = 0; frame < 12 * 20; ++frame) {
        h.Frame(0.05f);
        // Only changes are kept. Recording stops after the callback, since the last entry is then
        // call:0 and the plain 0 on the label would be added as a change.
        if (shown.back() != label->text && calls == 0) shown.push_back(label->text);
    }
    EXPECT_EQ(calls, 1);
    const std::vector<std::string> expected{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "call:0"};
    EXPECT_EQ(shown, expected);
}

// Brackets the ten seconds from both sides: after 9.5 the modal is still counting in the HUD
// scene, and after one more second the menu is the active scene.
TEST_F(MatchModalsTest, ModalLeavesTheRoomWhenItsCountdownEnds) {
    ShowWithLocalRank(2);
    EXPECT_TRUE(modal->m_CountDown->countingDown());
    h.RunFor(9.5f);
    EXPECT_TRUE(modal->m_CountDown->countingDown());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "HudScene");
    h.RunFor(1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), SceneNames::Menu);
}

// Counting from 0 to 100 in one second with frames of an eighth gives steps of 12.5. The label
// drops the fraction, so 37.5 is shown as 37. An eighth is exact in binary, so the eighth step
// lands on 100 without rounding error.
TEST_F(MatchModalsTest, NumberDisplayCountsInEightEqualSteps) {
    GameObject* obj = GameObject::Create("Number");
    auto* display = obj->AddComponent<NumberDisplay>();
    display->m_TextBox = obj->AddComponent<Text>();
    int completions = 0;
    display->SetTargetValue(0, 100, 1.0f, [&] { ++completions; });
    EXPECT_EQ(display->m_TextBox->text, "0");
    std::vector<std::string> shown;
    // Two steps run past the end, to show that the value stays at 100 and the completion is not
    // called again.
    for (int step = 0; step < 10; ++step) {
        h.Frame(0.125f);
        shown.push_back(display->m_TextBox->text);
    }
    const std::vector<std::string> expected{"12", "25", "37", "50", "62", "75", "87", "100", "100", "100"};
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(completions, 1);
}

// The toasts start about a second apart, and each keeps its own time. After 1.0 + 2.2 seconds the
// first is past its three and the second is not; one second later both are gone.
TEST_F(MatchModalsTest, ToastsCarryTheirTextAndGoAfterThreeSeconds) {
    InGameNotificationManager* toasts = InGameNotificationManager::s_Instance();
    ASSERT_EQ(toasts, hud.modals.notifications);
    toasts->Notify(InGameNotificationManager::kRivalLeft);
    h.RunFor(1.0f);
    toasts->Notify(InGameNotificationManager::kConnectionLost);
    h.Frame();
    // Counts the toasts in the hierarchy anew on each call, so an expired one must really be
    // removed to drop out of the number.
    auto live = [&] { return toasts->GetComponentsInChildren<InGameNotification>().size(); };
    ASSERT_EQ(live(), 2u);
    EXPECT_EQ(toasts->GetComponentsInChildren<InGameNotification>()[0]->m_NotificationText->text,
              "Your rival left");
    h.RunFor(2.2f);
    EXPECT_EQ(live(), 1u);
    h.RunFor(1.0f);
    EXPECT_EQ(live(), 0u);
}

// The modals must be inactive in a freshly built HUD, since an active one would cover the match
// before it is asked for.
TEST_F(MatchModalsTest, InMatchModalsStartHiddenAndShowTheirTexts) {
    InGameLeaderboardModal* board = hud.modals.leaderboard;
    AnnouncerModal* announcer = hud.modals.announcer;
    EXPECT_FALSE(board->gameObject()->activeSelf());
    EXPECT_FALSE(announcer->gameObject()->activeSelf());
    EXPECT_FALSE(modal->gameObject()->activeSelf());
    announcer->Show("ROUND 3", "Last shot decides");
    EXPECT_EQ(announcer->m_Heading->text, "ROUND 3");
    EXPECT_EQ(announcer->m_Body->text, "Last shot decides");
    board->Show("STANDINGS");
    EXPECT_TRUE(board->gameObject()->activeSelf());
    board->Hide();
    EXPECT_FALSE(board->gameObject()->activeSelf());
}

// Slowed game time must not hold up this timer. At a time scale of 0.1 the 1.1 seconds run here
// are only 0.11 of scaled time, so a timer on scaled time would not have fired.
TEST_F(MatchModalsTest, TimedModalCountsUnscaledTime) {
    GameObject* obj = GameObject::Create("Timed");
    auto* timed = obj->AddComponent<TimedModal>();
    EXPECT_EQ(TimedModal::s_instance.get(), timed);
    EXPECT_FALSE(obj->activeSelf());
    int calls = 0;
    timed->SetupTimer(1.0f, [&] { ++calls; });
    timed->Show();
    Time::timeScale = 0.1f;
    h.RunFor(0.9f);
    EXPECT_EQ(calls, 0);
    h.RunFor(0.2f);
    // The time scale is static and would slow the tests that follow, so it is put back as soon as
    // the timed part is over.
    Time::timeScale = 1.0f;
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timed->isTiming());
}

// Adds helpers that make clickable objects which either answer the back key or hold it back, and
// that send one complete key press.
class BackKeyTest : public MatchModalsTest {
protected:
    // The listener keeps a reference to the caller's counter, so the counter must live as long as
    // the button can be clicked. A blocker gets the same listener, which lets a test see that the
    // key does not click it.
    Button* BackOn(const std::string& name, int& clicks, bool blocker = false) {
        GameObject* obj = GameObject::Create(name);
        auto* button = obj->AddComponent<Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        if (blocker)
            obj->AddComponent<BackButtonBlocker>();
        else
            obj->AddComponent<BackButton>();
        return button;
    }
    // The release and its own frame are part of the press. Without them the key would stay down,
    // and the next call would not be a new press.
    void PressBack() {
        InputDriver::PressKey(KeyCode::Escape);
        h.Frame();
        InputDriver::ReleaseKey(KeyCode::Escape);
        h.Frame();
    }
};

// The button enabled last is on top. Switching it off hands the key to the one below, and
// switching it on again puts it back on top.
TEST_F(BackKeyTest, OnlyTheTopMostEnabledBackButtonAnswers) {
    int lower = 0, upper = 0, blocked = 0;
    BackOn("Lower", lower);
    Button* top = BackOn("Upper", upper);
    h.Frame();
    PressBack();
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    top->gameObject()->SetActive(false);
    PressBack();
    EXPECT_EQ(lower, 1);
    // The button is made non-interactable while it is off, then enabled again, so it returns to
    // the top unable to be clicked.
    top->interactable = false;
    top->gameObject()->SetActive(true);
    h.Frame();
    PressBack();  // the top one takes no input, and the key goes nowhere else
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 1);
    top->gameObject()->SetActive(false);
    // The blocker is enabled last and so takes the key. Neither the lower button nor the blocker's
    // own listener may count a click.
    BackOn("Blocker", blocked, true);
    h.Frame();
    PressBack();
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(blocked, 0);
}

// Names are wrapped in a colour tag with the RGB value in upper-case hex. Inserted names must not
// be searched for placeholders again, or a killer called [victim] would be replaced by the
// victim's name.
TEST(KillLogPhrasesTest, DefaultsAndTemplatesColourBothNames) {
    KillLogPhrases phrases;
    EXPECT_EQ(phrases.GetRandomKillPhrase("Ann", Color::red(), "Bob", Color::blue()),
              "<color=#FF0000>Ann</color> killed <color=#0000FF>Bob</color>");
    EXPECT_EQ(phrases.GetRandomSuicidePhrase("Bob", Color::blue()),
              "<color=#0000FF>Bob</color> committed suicide");
    // With a single template the random choice has one possible result. The template names the
    // victim first, so names must be placed by placeholder and not by argument order.
    phrases.m_KillPhrases = {"[victim] fell to [killer]"};
    EXPECT_EQ(phrases.GetRandomKillPhrase("Ann", Color::red(), "Bob", Color::blue()),
              "<color=#0000FF>Bob</color> fell to <color=#FF0000>Ann</color>");
    // A name typed to look like a tag is shown as typed.
    EXPECT_EQ(phrases.GetRandomKillPhrase("[victim]", Color::red(), "Bob", Color::blue()),
              "<color=#0000FF>Bob</color> fell to <color=#FF0000>[victim]</color>");
}

// Samples the noise over negative and positive coordinates, then checks the offset that the shake
// builds from it.
TEST(UiShakeTest, NoiseStaysInRangeAndOffsetsFollowTheAxisWeights) {
    for (float x = -3.0f; x < 3.0f; x += 0.37f)
        for (float y = -2.0f; y < 2.0f; y += 0.41f) {
            const float n = PerlinNoise::At(x, y);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
        }
    // A noise function that returned one fixed value would pass the range check above, so two
    // different points must also differ.
    EXPECT_NE(PerlinNoise::At(0.3f, 0.016f), PerlinNoise::At(0.6f, 0.016f));
    // The component is made without a game object, so Offset is checked as a calculation from its
    // fields and arguments alone.
    UiShake shake;
    shake.m_ShakeMagnitude = 5.0f;
    // With a magnitude of 5 and these weights, x may go 5 either way, y stays between 0 and 5, and
    // the zero weight must cancel z exactly.
    shake.m_ShakeDirections = {1.0f, 1.0f, 0.0f};
    for (float t = 0.0f; t < 3.0f; t += 0.1f) {
        const Vector3 offset = shake.Offset(t, 0.016f);
        EXPECT_LE(std::fabs(offset.x), 5.0f);
        EXPECT_GE(offset.y, 0.0f);  // the bob only lifts
        EXPECT_LE(offset.y, 5.0f);
        EXPECT_EQ(offset.z, 0.0f);
    }
}

}  // namespace
}  // namespace stel
