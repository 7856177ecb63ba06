// The main menu controller: panels and overlays by name, the back stack, the one-shot requests, the
// header and the play routes.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/tween/GlideTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/GlidePosition.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MenuDrawer.h"
#include "frontend/MenuLobby.h"
#include "frontend/MenuManager.h"
#include "frontend/MessageDialogInfo.h"
#include "frontend/OnBack.h"
#include "frontend/PlayBtnWait.h"
#include "frontend/StartHider.h"
#include "match/MultiPlayerGame.h"
#include "profile/CountriesFlags.h"
#include "tests/support/Harness.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestMenu.h"
#include "tests/support/TestProfile.h"
#include "util/MainMenuRequests.h"

namespace stel {
namespace {

using testing::RecordingLobby;

// Builds a menu controller from bare scene objects, drives it through its own calls and reads the
// result back from which objects are active, what the texts say and what the recording lobby
// counted. The fixture wires the controller while its object is inactive; Open then activates it
// and runs a frame, so a request has to be set before Open to be seen. Request flags, match
// settings, reachability and the share handler are static state shared by the tests, so they are
// reset in SetUp or put back by the test that changes them. The MenuPieces tests at the end use no
// fixture: each makes its own Harness and the one small component it checks.
class PulseTween : public GlideTween {};

class MainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Static flags outlive a test, so one left set would send the next menu to another panel
        // or open an overlay that test did not ask for.
        MainMenuRequests::isRankUp = MainMenuRequests::isGoToGrage = MainMenuRequests::isGoToGarageMulti =
            false;
        MultiPlayerGame::ResetToStartValues();
        store = testing::MakeProfileStore();
        GameObject* obj = GameObject::Create("MainMenuManager");
        // Stays inactive until Open, so that the menu is enabled only after the lists, the header
        // fields and the test's own requests are in place.
        obj->SetActive(false);
        menu = obj->AddComponent<MainMenuManager>();
        // One hidden object per enumerator, pushed in order, so a position in the list is the
        // value Index gives for a menu name.
        for (int i = 0; i < kMenuCount; ++i)
            menu->menusList.push_back(Hidden("Panel" + std::to_string(i)));
        // Slots 20 and 21 stay null but still take up a place; leaving them out would shift the
        // overlays after them to wrong indices. The overlay test uses slot 20 as its empty slot.
        for (int i = 0; i < kSubMenuCount; ++i)
            menu->subMenusList.push_back(i == 20 || i == 21 ? nullptr
                                                            : Hidden("Overlay" + std::to_string(i)));
        lobby = GameObject::Create("Lobby")->AddComponent<RecordingLobby>();
        menu->multiLobbyPanel = lobby;
        menu->PlayerGoldText = GameObject::Create("Gold")->AddComponent<Text>();
        menu->playerName = GameObject::Create("Name")->AddComponent<Text>();
        menu->flagImage = GameObject::Create("Flag")->AddComponent<Image>();
        menu->freeCoinsBtn = GameObject::Create("FreeGold")->AddComponent<PulseTween>();
        menu->UpgradeBtn = GameObject::Create("Upgrade")->AddComponent<PulseTween>();
    }

    GameObject* Hidden(const std::string& name) {
        GameObject* obj = GameObject::Create(name);
        obj->SetActive(false);
        return obj;
    }

    // Can be called again after the menu object has been deactivated, which gives a second enable
    // on the same controller; the rank-up test relies on this.
    void Open() {
        menu->gameObject()->SetActive(true);
        h.Frame();
    }

    // The panels and overlays on screen, by index.
    std::vector<int> Shown(const std::vector<Ref<GameObject>>& list) const {
        // Collects indices in rising order and skips null slots. Comparing the whole vector with
        // {kMain} therefore proves two things at once: that panel is active and no other one is.
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (list[i] && list[i]->activeSelf()) shown.push_back(i);
        return shown;
    }
    std::vector<int> Panels() const { return Shown(menu->menusList); }
    std::vector<int> Overlays() const { return Shown(menu->subMenusList); }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the other
    // members. The pointers below own nothing and the fixture never deletes them.
    testing::Harness h;
    PlayerDataController* store = nullptr;
    MainMenuManager* menu = nullptr;
    RecordingLobby* lobby = nullptr;
};

constexpr int kMain = Index(MenuNames::MAIN_MENU);
constexpr int kModes = Index(MenuNames::MODE_SELCT_MENU);
constexpr int kVersus = Index(MenuNames::MT_LEVEL_SELECTION);
constexpr int kExit = Index(SubMenuNames::EXIT_DIALOG);

TEST_F(MainMenuTest, BackOnTheStartScreenOpensTheExitDialogAndTheNextBackClosesIt) {
    Open();
    EXPECT_EQ(Panels(), std::vector<int>{kMain});
    // The start panel is the only entry on the stack, so there is nothing to step back to and the
    // exit dialog opens over it.
    menu->handleBackMenu();
    EXPECT_EQ(Overlays(), std::vector<int>{kExit});
    EXPECT_TRUE(menu->isSubMenuVisible);
    menu->handleBackMenu();
    EXPECT_TRUE(Overlays().empty());
    EXPECT_EQ(Panels(), std::vector<int>{kMain});
}

TEST_F(MainMenuTest, ReturningFromABotMatchShowsItsLadderAndBacksStepToTheStartThenTheExitDialog) {
    // Both flags are needed for this route and both must be set before Open, which reads them and
    // clears them.
    MainMenuRequests::isGoToGrage = MainMenuRequests::isGoToGarageMulti = true;
    Open();
    EXPECT_FALSE(MainMenuRequests::isGoToGrage);
    EXPECT_FALSE(MainMenuRequests::isGoToGarageMulti);
    EXPECT_EQ(Panels(), std::vector<int>{kVersus});
    // The one request has laid a whole path under the ladder: Back goes from kVersus to kModes to
    // kMain, just as if the player had walked there panel by panel.
    menu->handleBackMenu();
    EXPECT_EQ(Panels(), std::vector<int>{kModes});
    menu->handleBackMenu();
    EXPECT_EQ(Panels(), std::vector<int>{kMain});
    // Arriving at the start panel does not open the exit dialog; that takes one more Back, made
    // from the start panel itself.
    EXPECT_TRUE(Overlays().empty());
    menu->handleBackMenu();
    EXPECT_EQ(Overlays(), std::vector<int>{kExit});
}

TEST_F(MainMenuTest, TheSamePanelTwicePushesTwoEntriesAndOneBackShowsItAgain) {
    Open();
    menu->showMenu(MenuNames::MODE_SELCT_MENU);
    menu->showMenu(MenuNames::MODE_SELCT_MENU);
    // The start panel plus two equal entries makes 1 + 2 = 3, so a repeated panel is not merged
    // with the one on top. ASSERT stops here because the Back below means nothing with another
    // depth.
    ASSERT_EQ(menu->menusStack.size(), 3u);
    menu->handleBackMenu();
    EXPECT_EQ(Panels(), std::vector<int>{kModes});
    EXPECT_EQ(menu->currentMenuName, MenuNames::MODE_SELCT_MENU);
    // After Back the stack holds the start panel and one mode panel, yet the previous name is the
    // mode panel: it is not simply the entry beneath the current one.
    EXPECT_EQ(menu->previousMenuName, MenuNames::MODE_SELCT_MENU);
}

TEST_F(MainMenuTest, OverlaysAreOneAtATimeAndStayOverAPanelSwitch) {
    Open();
    menu->showSubMenu(SubMenuNames::SETTING_MENU);
    menu->showMenu(MenuNames::MODE_SELCT_MENU);
    EXPECT_EQ(Overlays(), std::vector<int>{Index(SubMenuNames::SETTING_MENU)});
    EXPECT_EQ(Panels(), std::vector<int>{kModes});
    // A second overlay replaces the first instead of stacking, so closing it does not bring the
    // settings back.
    menu->showSubMenu(SubMenuNames::LOCK_INFO);
    EXPECT_EQ(Overlays(), std::vector<int>{Index(SubMenuNames::LOCK_INFO)});
    // An empty slot opens nothing and leaves the overlay on screen.
    menu->showSubMenu(static_cast<SubMenuNames>(20));
    EXPECT_EQ(Overlays(), std::vector<int>{Index(SubMenuNames::LOCK_INFO)});
    EXPECT_EQ(menu->currentSubMenu, SubMenuNames::LOCK_INFO);
    // Back closes the overlay before it moves the panels.
    menu->handleBackMenu();
    EXPECT_TRUE(Overlays().empty());
    EXPECT_EQ(Panels(), std::vector<int>{kModes});
}

TEST_F(MainMenuTest, ARankUpOpensItsScreenOnceOnTheNextEnable) {
    MainMenuRequests::isRankUp = true;
    Open();
    EXPECT_EQ(Overlays(), std::vector<int>{Index(SubMenuNames::LEVEL_UP)});
    EXPECT_FALSE(MainMenuRequests::isRankUp);
    // Makes a second enable possible. The overlay is closed by hand first, so if one were open
    // after the next Open it could only come from a request that had not been used up.
    menu->gameObject()->SetActive(false);
    menu->CloseSubMenu();
    Open();
    EXPECT_TRUE(Overlays().empty());
}

TEST_F(MainMenuTest, TheHeaderShowsTheProfileAndAnimatesTheRightGoldButton) {
    struct Case {
        int gold;
        bool freeGold, upgrade;
    };
    // The values sit on both sides of the limit: 999 still animates the free gold button, while
    // 1000 is already enough for the upgrade button. Going down to 0 last shows that the choice is
    // made afresh on each refresh and the upgrade animation is switched off again.
    for (Case c : {Case{999, true, false}, Case{1000, false, true}, Case{0, true, false}}) {
        store->playerData.PlayerGold = c.gold;
        store->playerData.playerName = "Mira k";
        store->playerData.countryCode = "";
        menu->RefreshData();
        EXPECT_EQ(menu->PlayerGoldText->text, std::to_string(c.gold));
        EXPECT_EQ(menu->freeCoinsBtn->enabled(), c.freeGold) << c.gold;
        EXPECT_EQ(menu->UpgradeBtn->enabled(), c.upgrade) << c.gold;
    }
    // The header shows the name in capitals whatever the profile holds.
    EXPECT_EQ(menu->playerName->text, "MIRA K");
    ASSERT_TRUE(menu->flagImage->sprite);
    EXPECT_EQ(menu->flagImage->sprite->proceduralId, "flag_EW");
    store->playerData.countryCode = "KP";
    menu->RefreshData();
    EXPECT_EQ(menu->flagImage->sprite->proceduralId, "flag_KP");
}

TEST_F(MainMenuTest, PlayRoutesGoThroughTheLobbyAndOnlyTheQuickMatchClearsTheTimedMode) {
    Open();
    menu->SelectMode(2);
    EXPECT_EQ(lobby->offline, 1);
    EXPECT_TRUE(lobby->isQuickMatch);
    EXPECT_EQ(lobby->levelsToLoad, "Sniper_Shooting_Final_3Envs");
    EXPECT_EQ(store->playerData.CurrentMode, 2);
    EXPECT_FALSE(menu->isLeaveEnable);
    menu->SelectMode(4);
    EXPECT_EQ(store->playerData.CurrentMode, 4);

    // Set by hand so the next two selections can be told apart: mode 3 has to leave it true and
    // mode 1 has to clear it.
    MultiPlayerGame::isTimeTrial = true;
    menu->SelectMode(3);
    EXPECT_EQ(lobby->login, 1);
    EXPECT_FALSE(lobby->isQuickMatch);
    EXPECT_TRUE(MultiPlayerGame::isTimeTrial);
    menu->SelectMode(1);
    EXPECT_TRUE(lobby->isQuickMatch);
    EXPECT_FALSE(MultiPlayerGame::isTimeTrial);

    Application::SetInternetReachability(NetworkReachability::NotReachable);
    menu->SelectMode(3);
    // Reachability belongs to the application, not to the menu, so it is put back straight after
    // the one call that needs it off; otherwise later selections and later tests would run without
    // a network.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The counters run through the whole test. The first mode 3 gave one login, so mode 1 and the
    // mode 3 without a network may add only one between them, and the warning overlay marks the
    // latter as the call that was turned away.
    EXPECT_EQ(lobby->login, 2);
    EXPECT_EQ(Overlays(), std::vector<int>{Index(SubMenuNames::NO_INTERNET)});
    menu->SelectMode(5);
    // Also a running total: mode 2 made the first offline start, which leaves room for just one
    // more among all the selections after it.
    EXPECT_EQ(lobby->offline, 2);
}

TEST_F(MainMenuTest, TheOnlineChoiceNeedsTheNetworkAndCreatesAndListsRoomsThroughTheLobby) {
    Open();
    // All three entry points are tried without a network. Each has to stop before it reaches the
    // lobby or changes the panel, and together they leave a single warning on screen.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    menu->OpenOnlineChoice();
    menu->CreateOnlineRoom();
    menu->OpenRoomList();
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_NE(menu->currentMenuName, MenuNames::MULTI_SELECTION);
    EXPECT_EQ(lobby->createRoom, 0);
    EXPECT_EQ(lobby->roomList, 0);
    EXPECT_EQ(Overlays(), std::vector<int>{Index(SubMenuNames::NO_INTERNET)});
    menu->CloseSubMenu();
    menu->OpenOnlineChoice();
    EXPECT_EQ(menu->currentMenuName, MenuNames::MULTI_SELECTION);
    menu->CreateOnlineRoom();
    EXPECT_EQ(lobby->createRoom, 1);
    // Raised by hand so that the false below can only come from OpenRoomList clearing it.
    lobby->isQuickMatch = true;
    menu->OpenRoomList();
    EXPECT_EQ(lobby->roomList, 1);
    EXPECT_FALSE(lobby->isQuickMatch) << "a room chosen from the list is no quick match";
}

TEST_F(MainMenuTest, ANoticeLeftByTheMatchIsShownOnceOnArrival) {
    GameObject* info = menu->subMenusList[Index(SubMenuNames::INFO_PANEL)].get();
    // The dialog sits on the very object in the INFO_PANEL slot, so opening that overlay also
    // shows the message text.
    auto* dialog = info->AddComponent<MessageDialogInfo>();
    dialog->msgTextView = GameObject::Create("Message")->AddComponent<Text>();
    menu->infoDialoge = dialog;
    // Has to be in place before Open, since the notice is taken when the menu is enabled and
    // emptied once it has been shown.
    MainMenuRequests::notice = "Connection lost";
    Open();
    EXPECT_EQ(dialog->msgTextView->text, "Connection lost");
    EXPECT_EQ(Overlays(), std::vector<int>{Index(SubMenuNames::INFO_PANEL)});
    EXPECT_TRUE(MainMenuRequests::notice.empty()) << "shown once";
}

TEST_F(MainMenuTest, ShareCopiesTheStoreLinkAndTellsThePlayer) {
    GameObject* info = menu->subMenusList[Index(SubMenuNames::INFO_PANEL)].get();
    auto* dialog = info->AddComponent<MessageDialogInfo>();
    dialog->msgTextView = GameObject::Create("Message")->AddComponent<Text>();
    menu->infoDialoge = dialog;
    Open();
    // A handler that returns true counts as a share that went through, which leads to the copied
    // message. With no handler set, the second ShareGame below reports that sharing is not
    // available.
    Application::SetSharer([](const ShareRequest&) { return true; });
    menu->ShareGame();
    Application::SetSharer(nullptr);
    // ASSERT rather than EXPECT, because back() on an empty list is undefined.
    ASSERT_FALSE(Application::shareRequests().empty());
    const ShareRequest& sent = Application::shareRequests().back();
    EXPECT_EQ(sent.action, "ACTION_SEND");
    EXPECT_EQ(sent.type, "text/plain");
    EXPECT_EQ(sent.subject, "Vantor Games Studio");
    EXPECT_EQ(sent.text,
              "Free Download Stelmark Game from Google Play Store. https://store.example.com/apps/stelmark");
    EXPECT_EQ(Overlays(), std::vector<int>{Index(SubMenuNames::INFO_PANEL)});
    EXPECT_EQ(dialog->msgTextView->text, "Link copied to the clipboard");
    menu->ShareGame();
    EXPECT_EQ(dialog->msgTextView->text, "Sharing is not available here");
}

TEST_F(MainMenuTest, TheLinksOpenTheirSettings) {
    Open();
    // The list of opened links belongs to the application and may hold entries from other tests,
    // so only the part added from here on is compared. Its order must match the order of the four
    // calls.
    const size_t before = Application::openedURLs().size();
    menu->RateUs();
    menu->MoreGames();
    menu->youtubeSub();
    menu->FB();
    const std::vector<std::string> opened(Application::openedURLs().begin() + before,
                                          Application::openedURLs().end());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.example.com/apps/stelmark",
                                                "https://store.example.com/developer/stelmark-studio",
                                                "https://video.example.com/stelmark-studio",
                                                "https://social.example.com/stelmark"}));
}

// The country by network location, against a loopback service: a known code is stored, saved and shown;
// no answer changes nothing.
TEST_F(MainMenuTest, TheCountryLookupStoresOnlyAUsableAnswer) {
    Open();
    store->playerData.countryCode = "FR";
    // Points the location setting at a test server, starts a lookup and runs frames until the menu
    // logs an outcome.
    auto lookup = [&](const std::string& address) {
        Settings::Override(CountriesFlags::LocationServiceSetting, address);
        // Without this the failure line of the first lookup would still be in the log and end the
        // second wait before its answer came.
        h.log.Clear();
        menu->SetCountryCode();
        // The answer comes over a real connection, so the limit uses the real clock and not game
        // time. If nothing is logged within five seconds the loop ends and the checks after it
        // fail, instead of the test hanging.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!h.log.Contains("CountryCode: ") && !h.log.Contains("You must be connected to internet") &&
               std::chrono::steady_clock::now() < end) {
            h.Frame();
            std::this_thread::yield();
        }
    };
    {
        // Answers with well-formed JSON whose status is fail, so the menu has to read the body:
        // getting a reply is not enough to count as an answer. The stored FR must survive it.
        testing::LoopbackHttpServer refusing("/json", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"status":"fail","message":"reserved range"})", "application/json");
        });
        lookup(refusing.address());
        EXPECT_TRUE(h.log.Contains("You must be connected to internet"));
        EXPECT_EQ(store->playerData.countryCode, "FR");
    }
    testing::LoopbackHttpServer service("/json", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"status":"success","countryCode":"KR"})", "application/json");
    });
    lookup(service.address());
    EXPECT_TRUE(h.log.Contains("CountryCode: KR"));
    EXPECT_EQ(store->playerData.countryCode, "KR");
    EXPECT_EQ(menu->flagImage->sprite->proceduralId, "flag_KR");
    // Drops the override, which would otherwise leave later tests pointing at a server that stops
    // with this one.
    Settings::Reset();
}

// The small pieces of the menu scene: the drawer, the late play button, the back-key quitters, the trigger.
TEST(MenuPieces, TheDrawerOpensInOrderClosesInReverseAndIgnoresPressesWhileMoving) {
    testing::Harness h;
    GameObject* obj = GameObject::Create("Drawer");
    obj->SetActive(false);
    auto* drawer = obj->AddComponent<MenuDrawer>();
    for (int i = 0; i < 3; ++i)
        drawer->buttons.push_back(GameObject::Create("Link" + std::to_string(i)));
    obj->SetActive(true);
    // One digit per button in list order, so 110 means the first two are out and the third is
    // hidden.
    auto shown = [&] {
        std::string s;
        for (auto& b : drawer->buttons)
            s += b->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "000");
    drawer->OnButtonClick();
    EXPECT_TRUE(drawer->isOpen);
    // A short step catches the drawer halfway: one button is out and two are still to come.
    h.Frame(0.05f);
    EXPECT_EQ(shown(), "100");
    drawer->OnButtonClick();  // still unfolding: ignored
    // Had the press above been taken, the drawer would not end fully open here. The time is also
    // long enough for isProcessing to drop, without which the next click would be ignored too.
    h.RunFor(0.4f);
    EXPECT_EQ(shown(), "111");
    EXPECT_FALSE(drawer->isProcessing);
    drawer->OnButtonClick();
    // Closing starts from the far end: 111 becomes 110, not 011.
    h.Frame(0.05f);
    EXPECT_EQ(shown(), "110");
    h.RunFor(0.4f);
    EXPECT_EQ(shown(), "000");
    EXPECT_FALSE(drawer->isOpen);
}

TEST(MenuPieces, ThePlayButtonSlidesInAfterItsWait) {
    testing::Harness h;
    GameObject* button = GameObject::Create("Play");
    auto* rect = button->AddComponent<RectTransform>();
    auto* rise = button->AddComponent<GlidePosition>();
    // Off at first, so the slide cannot begin until PlayBtnWait starts it; the button is therefore
    // put at its starting height by hand.
    rise->SetEnabled(false);
    rise->valueFrom = {0, -700, 0};
    rise->valueTo = {0, -40, 0};
    rise->tweenTime = 0.3f;
    rect->anchoredPosition = {0, -700};
    auto* wait = GameObject::Create("Wait")->AddComponent<PlayBtnWait>();
    wait->WaitTime = 0.5f;
    wait->PlayButton = rise;
    // 0.45 s is just short of the 0.5 s wait, so nothing may have moved. The next run brings the
    // total to 0.95 s, past the 0.8 s that the wait and the 0.3 s slide need together.
    h.RunFor(0.45f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -700.0f);
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -40.0f);
}

TEST(MenuPieces, TheBackKeyQuitsWhereNoMenuStepsBack) {
    // Both components must quit on the key, but only OnBack touches the other object. A new
    // Harness per pass means the quit request of the first cannot satisfy the second.
    for (bool onBack : {true, false}) {
        testing::Harness h;
        GameObject* back = GameObject::Create("Back");
        GameObject* obj = GameObject::Create("Quitter");
        obj->SetActive(false);
        if (onBack)
            obj->AddComponent<OnBack>()->back = back;
        else
            obj->AddComponent<MenuManager>();
        obj->SetActive(true);
        h.Frame();
        // OnBack hides its object for as long as it is enabled and shows it again when disabled;
        // with MenuManager the object stays visible throughout.
        EXPECT_EQ(back->activeSelf(), !onBack);
        EXPECT_FALSE(h.engine.quitRequested());
        InputDriver::PressKey(KeyCode::Escape);
        h.Frame();
        InputDriver::ReleaseKey(KeyCode::Escape);
        EXPECT_TRUE(h.engine.quitRequested());
        obj->SetActive(false);
        EXPECT_TRUE(back->activeSelf());
    }
}

TEST(MenuPieces, TheRaceButtonsAskForScenesTheGameDoesNotHave) {
    testing::Harness h;
    auto* menu = GameObject::Create("Menu")->AddComponent<MenuManager>();
    // No scene is registered in this test, so each request ends as a log line and the menu carries
    // on to the next one.
    menu->playCarScene();
    menu->playBikeScene();
    EXPECT_TRUE(h.log.Contains("Scene 'Race_Track_01' couldn't be loaded"));
    EXPECT_TRUE(h.log.Contains("Scene 'Race_Track_02-2' couldn't be loaded"));
}

TEST(MenuPieces, TheStartTriggerHidesItselfOnlyForThePlayer) {
    testing::Harness h;
    GameObject* trigger = GameObject::Create("Start");
    auto* hider = trigger->AddComponent<StartHider>();
    GameObject* other = GameObject::Create("Crate");
    auto* crate = other->AddComponent<BoxCollider>();
    // Called directly, with no physics step. The same collider is used twice and only the tag of
    // its object changes, so the tag alone decides.
    hider->OnTriggerEnter(crate);
    EXPECT_TRUE(trigger->activeSelf());
    other->tag = StartHider::PlayerTag;
    hider->OnTriggerEnter(crate);
    EXPECT_FALSE(trigger->activeSelf());
}

}  // namespace
}  // namespace stel
