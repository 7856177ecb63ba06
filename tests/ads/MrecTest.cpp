// The medium rectangle: loaded hidden, shown without a new request at the same place, reloaded at a
// new one, abandoned when hidden while loading; the slot screens and their placeholder.
#include "ads/CustomNativeController.h"
#include "ads/MrecSlot.h"
#include "ads/PromoController.h"
#include "engine/ui/Text.h"
#include "services/ads/BannerView.h"
#include "tests/ads/AdsFixture.h"

namespace stel {
namespace {

// Only the name is filled in, since the slot test compares nothing else of a game.
AdsList NamedGame(const std::string& name) {
    AdsList game;
    game.Name = name;
    return game;
}

class MrecTest : public testing::AdsFixture {
protected:
    MrecLoader& Loader() { return *ads->mrecLoader; }
    void Show(BannerPosition where) { Loader().ShowMrec(where, BannerType::MediumRectangle, {}, {}, false); }
    // Requests are counted by their log line, which lets a test tell a view that was reused from
    // one that was loaded again.
    int Loads() const { return h.log.Count("Start Loading Banner"); }
};

TEST_F(MrecTest, TheFacadesFirstShowOnlyPreparesTheMrec) {
    ReadyFacade();
    // 1.1 s is enough for a load to finish. The view then exists and is flagged as loaded, yet
    // stays hidden until a further show at the same place.
    h.RunFor(1.1f);
    EXPECT_TRUE(MConstants::ISNATIVE_AD_LOADED);
    ASSERT_TRUE(Loader().banner);
    EXPECT_FALSE(Loader().banner->IsShown());
    EXPECT_EQ(Loads(), 1);
}

TEST_F(MrecTest, ShowingAtTheSamePlaceShowsTheLoadedViewWithoutANewRequest) {
    ReadyFacade();
    h.RunFor(1.1f);
    // The view is remembered so that the comparison below proves the very same object is shown;
    // the load count staying at 1 confirms that no request was made.
    auto view = Loader().banner;
    Show(ads->nativeBannerPosition);
    EXPECT_EQ(Loader().banner, view);
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(Loads(), 1);
    EXPECT_TRUE(h.log.Contains("Show Mrec"));
}

TEST_F(MrecTest, ShowingElsewhereLoadsANewViewThatWaitsHidden) {
    ReadyFacade();
    h.RunFor(1.1f);
    auto old = Loader().banner;
    // The old view is destroyed and the second request logged within this call, before another
    // frame runs.
    Show(BannerPosition::Top);
    EXPECT_TRUE(old->destroyed());
    EXPECT_EQ(Loads(), 2);
    h.RunFor(1.1f);
    ASSERT_TRUE(Loader().banner);
    // Loaded but not shown: a show at a new place only prepares the view there, as the first show
    // did, and it takes another show to display it.
    EXPECT_TRUE(Loader().banner->loaded());
    EXPECT_FALSE(Loader().banner->IsShown());
    EXPECT_EQ(Loader().position, BannerPosition::Top);
    EXPECT_EQ(Loader().banner->position(), AdPosition::Top);
    EXPECT_EQ(Loader().banner->size(), AdSize::MediumRectangle());
    EXPECT_EQ(Loader().banner->adUnit(), ads->mediation->config().mrecUnit);
    EXPECT_EQ(Loader().banner->lastRequest().extras.at("is_designed_for_families"), "false");
}

TEST_F(MrecTest, AnUnsupportedPlaceFallsBackToTheTopAndSaysSo) {
    ReadyFacade();
    // No frames are run after this call, so the fallback is already decided when the view is
    // created: the position is Top at once, not after the load.
    Show(BannerPosition::CenterLeft);
    EXPECT_TRUE(h.log.Contains("not supported by Nimbo, BannerPosition.Top will be used"));
    EXPECT_EQ(Loader().banner->position(), AdPosition::Top);
}

TEST_F(MrecTest, HidingDuringALoadDestroysTheViewAndNoLoadedEventFollows) {
    Facade();
    h.RunFor(1.5f);  // started; the first MREC is still loading
    ASSERT_TRUE(Loader().banner);
    // The loader's own member is empty after HideMrec(). This copy is what allows the test to ask
    // the abandoned view whether it was destroyed.
    auto loading = Loader().banner;
    Loader().HideMrec();
    EXPECT_FALSE(Loader().banner);
    // Two seconds exceed the 1.1 s in which a load otherwise finishes, so a loaded event that
    // slipped through would be in the log and would have set the flag.
    h.RunFor(2.0f);
    EXPECT_TRUE(loading->destroyed());
    EXPECT_FALSE(h.log.Contains("Mrec Loaded"));
    EXPECT_FALSE(MConstants::ISNATIVE_AD_LOADED);
}

TEST_F(MrecTest, AFailedLoadLeavesNoViewAndAPlaceholderThatStaysWhileTheScreenIsOpen) {
    // The error is set before the facade is made ready, so that its very first medium rectangle
    // load fails.
    network.settings.loadError = AdErrorCode::NoFill;
    ReadyFacade();
    h.RunFor(1.1f);
    EXPECT_FALSE(Loader().banner);
    EXPECT_TRUE(h.log.Contains("Nimbo Mrec Failed To Load "));

    GameObject* screen = GameObject::Create("Screen");
    // The screen is kept inactive while the controller is added and given its placeholder;
    // activating it afterwards lets the controller act with the field already set. The placeholder
    // starts hidden, so finding it active below proves that the controller switched it on.
    screen->SetActive(false);
    GameObject* placeholder = GameObject::Create("Placeholder");
    placeholder->SetActive(false);
    screen->AddComponent<CustomNativeController>()->CustomNativeAd = placeholder;
    screen->SetActive(true);
    EXPECT_TRUE(placeholder->activeSelf());
    // From here loads succeed again. The rectangle that arrives does not replace the placeholder,
    // since the choice was made when the screen opened; the new view stays hidden as well.
    network.settings.loadError.reset();
    Show(BannerPosition::Top);  // an MREC arriving while the screen is open
    h.RunFor(2.0f);
    EXPECT_TRUE(MConstants::ISNATIVE_AD_LOADED);
    EXPECT_TRUE(placeholder->activeSelf());
    EXPECT_FALSE(Loader().banner->IsShown());
}

TEST_F(MrecTest, ASlotScreenSwapsTheBannerForTheMrecWhileItIsOpen) {
    ReadyFacade();
    ads->RequestBanner();
    h.RunFor(1.1f);
    ASSERT_TRUE(ads->mediation->bannerShown());
    GameObject* screen = GameObject::Create("Screen");
    screen->SetActive(false);
    // Unlike in the failure test, the placeholder is not hidden beforehand, so finding it inactive
    // below shows that the controller switched it off.
    GameObject* placeholder = GameObject::Create("Placeholder");
    screen->AddComponent<CustomNativeController>()->CustomNativeAd = placeholder;
    screen->SetActive(true);
    EXPECT_FALSE(ads->mediation->bannerShown());
    EXPECT_TRUE(Loader().banner->IsShown());
    EXPECT_FALSE(placeholder->activeSelf());
    // Closing the screen undoes the swap in both directions: the rectangle is hidden and the
    // banner that was showing before comes back.
    screen->SetActive(false);
    EXPECT_FALSE(Loader().banner->IsShown());
    EXPECT_TRUE(ads->mediation->bannerShown());
}

// The slot draws the network's medium rectangle only while the network shows it, with the catalogue's
// games in turn, one more each time it comes up.
TEST_F(MrecTest, TheSlotDrawsTheMrecWhileTheNetworkShowsItAndTheNextGameEachTime) {
    GameObject::Create("PromoController")->AddComponent<PromoController>()->adsList = {NamedGame("Alpha"),
                                                                                       NamedGame("Beta")};
    ReadyFacade();
    h.RunFor(1.1f);
    GameObject* slot = GameObject::Create("MrecSlot");
    auto* view = slot->AddComponent<MrecSlot>();
    GameObject* drawn = GameObject::Create("Mrec");
    // The component sits on the slot while the drawn part is a child that it switches on and off.
    // The slot itself stays active and can go on following the network's state while nothing is
    // drawn.
    drawn->transform()->SetParent(slot->transform());
    view->mrec = drawn;
    view->gameName = drawn->AddComponent<Text>();
    h.Frame();
    EXPECT_FALSE(drawn->activeSelf()) << "drawn while the network keeps it hidden";
    // The catalogue has two games, so the third showing wraps round to Alpha. The slot is given a
    // frame after each show and each hide to pick up the change.
    for (const char* game : {"Alpha", "Beta", "Alpha"}) {
        Show(ads->nativeBannerPosition);
        h.Frame();
        EXPECT_TRUE(drawn->activeSelf());
        EXPECT_EQ(view->gameName->text, game);
        Loader().HideMrec();
        h.Frame();
        EXPECT_FALSE(drawn->activeSelf());
    }
}

}  // namespace
}  // namespace stel
