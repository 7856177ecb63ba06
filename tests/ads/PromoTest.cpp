// Cross promotion: the painted catalogue, the promotion button and the rotating panel, with the banner
// giving way while they show.
#include "ads/CrossPromotion.h"
#include "ads/PromoButton.h"
#include "ads/PromoController.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/ads/AdsFixture.h"

namespace stel {
namespace {

// Makes a catalogue entry whose icon, bundle ID and slogan all derive from the name: "solo" gets
// "com.example.solo". RectangleIcon stays null unless wide is set, and that is what a wide button
// selects on.
AdsList Game(const std::string& name, bool wide) {
    auto icon = std::make_shared<Sprite>();
    icon->name = name;
    AdsList g{name, icon, nullptr, "com.example." + name, name + " slogan", "4.5"};
    if (wide) g.RectangleIcon = std::make_shared<Sprite>();
    return g;
}

// Tests call Catalogue before Button or Panel, because both make their first pick as they are
// activated and need the list to be there.
class PromoTest : public testing::AdsFixture {
protected:
    void Catalogue(std::vector<AdsList> games) {
        GameObject* obj = GameObject::Create("PromoController");
        obj->AddComponent<PromoController>()->adsList = std::move(games);
    }
    PromoButton* Button(bool wide) {
        GameObject* obj = GameObject::Create("PromoButton");
        // Kept inactive while its fields are filled in, so that the component wakes with its
        // button, image and options already set.
        obj->SetActive(false);
        auto* promo = obj->AddComponent<PromoButton>();
        promo->button = obj->AddComponent<stel::Button>();
        promo->myIconImage = obj->AddComponent<Image>();
        promo->RectangleIcon = wide;
        promo->removeBanner = true;
        obj->SetActive(true);
        return promo;
    }
    CrossPromotion* Panel() {
        GameObject* obj = GameObject::Create("CrossPromotion");
        obj->SetActive(false);
        auto* panel = obj->AddComponent<CrossPromotion>();
        panel->gameName = GameObject::Create("name")->AddComponent<Text>();
        obj->SetActive(true);
        return panel;
    }
    // Counts exact matches, so a test can tell one opening of a page from two.
    int Opened(const std::string& url) const {
        int n = 0;
        for (const auto& u : Application::openedURLs())
            n += u == url;
        return n;
    }
};

// Checks the catalogue the game itself loads, not one made by Game. The size each sprite states
// must equal that of the picture painted for it.
TEST_F(PromoTest, TheCatalogueOfTheGameHasPaintedIconsAndWideOnesWhereItSaysSo) {
    const std::vector<AdsList> games = PromoController::LoadCatalogue();
    ASSERT_FALSE(games.empty());
    bool anyWide = false;
    for (const AdsList& g : games) {
        ASSERT_TRUE(g.Icon) << g.Name;
        const auto picture = PictureLibrary::Get(g.Icon->proceduralId);  // what the renderer draws it with
        ASSERT_TRUE(picture) << g.Name;
        EXPECT_EQ(picture->width(), g.Icon->width) << g.Name;
        EXPECT_EQ(picture->height(), g.Icon->height) << g.Name;
        EXPECT_FALSE(g.BundleId.empty());
        anyWide = anyWide || g.RectangleIcon;
    }
    EXPECT_TRUE(anyWide);
}

TEST_F(PromoTest, AOneGameCatalogueShowsThatGameOnEveryPick) {
    Catalogue({Game("solo", false)});
    CrossPromotion* panel = Panel();
    // Checks the first pick and the three rotations after it. A pick that insisted on a game other
    // than the current one would find none here.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(panel->randomIndex, 0);
        EXPECT_EQ(panel->gameName->text, "solo");
        h.RunFor(CrossPromotion::kRotateSeconds);
    }
}

TEST_F(PromoTest, AClosedPanelStopsRotatingAndGivesTheBannerBack) {
    Catalogue({Game("a", false), Game("b", false)});
    ReadyFacade();
    ads->RequestBanner();
    h.RunFor(1.1f);
    CrossPromotion* panel = Panel();
    EXPECT_FALSE(ads->mediation->bannerShown());
    // The Ref turns null when the panel is destroyed, so it can be tested after Close, when the
    // raw pointer may no longer be used.
    Ref<CrossPromotion> ref(panel);
    panel->Close();
    h.Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ads->mediation->bannerShown());
    h.RunFor(12.0f);  // a rotation still pending would run on a destroyed panel
}

// Switching the object off and on must not leave a second click handler behind, or one click would
// open the page twice.
TEST_F(PromoTest, AButtonEnabledAgainStillOpensTheStorePageOncePerClick) {
    Catalogue({Game("solo", false)});
    PromoButton* promo = Button(false);
    promo->gameObject()->SetActive(false);
    promo->gameObject()->SetActive(true);
    const std::string link = PromoController::StoreLink("com.example.solo");
    EXPECT_NE(link.find("?id=com.example.solo"), std::string::npos);
    promo->button->Click();
    EXPECT_EQ(Opened(link), 1);
    promo->button->Click();
    EXPECT_EQ(Opened(link), 2);
}

TEST_F(PromoTest, AWideButtonDrawsOnlyGamesWithAWideIconAndFallsBackWhenThereIsNone) {
    Catalogue({Game("square", false), Game("wide", true), Game("square2", false)});
    PromoButton* promo = Button(true);
    // Only index 1 has a wide icon. If all three games were equally likely, ten picks in a row
    // would land on it by luck about once in 59,000 runs.
    for (int i = 0; i < 10; ++i) {
        promo->Pick();
        EXPECT_EQ(promo->randomIndex, 1);
        EXPECT_EQ(promo->myIconImage->sprite, PromoController::Catalogue()[1].RectangleIcon);
    }
    // Destroyed at once, so the next pick reads the new catalogue. That one has no wide icon, so
    // the button, still set to wide, takes the square Icon of game 0.
    Object::DestroyImmediate(PromoController::instance->gameObject());
    Catalogue({Game("square", false)});
    promo->Pick();
    EXPECT_EQ(promo->randomIndex, 0);
    EXPECT_EQ(promo->myIconImage->sprite, PromoController::Catalogue()[0].Icon);
}

TEST_F(PromoTest, AnEmptyCatalogueLeavesTheButtonBareAndThePanelStill) {
    Catalogue({});
    PromoButton* promo = Button(true);
    // An index of -1 means nothing was picked.
    EXPECT_EQ(promo->randomIndex, -1);
    EXPECT_FALSE(promo->myIconImage->sprite);
    // The record of opened pages is static, so the click is judged by whether the count grows, not
    // by its value.
    const size_t opened = Application::openedURLs().size();
    promo->button->Click();
    EXPECT_EQ(Application::openedURLs().size(), opened);
    CrossPromotion* panel = Panel();
    EXPECT_EQ(panel->randomIndex, -1);
    // With nothing to rotate through, no further pick may be scheduled.
    EXPECT_FALSE(panel->IsInvoking("Pick"));
}

}  // namespace
}  // namespace stel
