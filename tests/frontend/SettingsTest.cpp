// The settings overlay, the rating prompt, the loading overlay and the splash.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/Loading.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MessageDialogInfo.h"
#include "frontend/RateUIMenuManager.h"
#include "frontend/SettingMenuManger.h"
#include "frontend/Splash.h"
#include "profile/PlayerDataSerializer.h"
#include "tests/support/Harness.h"
#include "tests/support/TestProfile.h"

namespace stel {
namespace {

// An object built inactive, given its component by make, then shown, as a scene shows an overlay.
template <typename T>
T* Shown(const std::function<void(T*)>& wire) {
    GameObject* obj = GameObject::Create("Overlay");
    obj->SetActive(false);
    T* component = obj->AddComponent<T>();
    // Wiring comes before activation, so code that runs on enable already finds its fields filled.
    wire(component);
    obj->SetActive(true);
    return component;
}

Toggle* MakeToggle() {
    return GameObject::Create("Toggle")->AddComponent<Toggle>();
}

// The profile as it is on disk.
PlayerDataSerializeable Saved(const PlayerDataController& store) {
    // Reads the file instead of the store, so a change that was made in memory but never written
    // is caught.
    std::optional<std::string> bytes = AtomicFile::Read(store.SavePath());
    EXPECT_TRUE(bytes);
    return PlayerDataSerializer::Deserialize({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()})
        .record.value_or(PlayerDataSerializeable{});
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store = testing::MakeProfileStore();
        // One setting is off and the other on, so two toggles wired the wrong way round would
        // show. Both are set before the overlay is shown, because that is when it reads them.
        store->playerData.isSoundOn = false;
        store->playerData.isHighQuality = true;
        settings = Shown<SettingMenuManger>([](SettingMenuManger* s) {
            s->toggleSound = MakeToggle();
            s->toggleQuality = MakeToggle();
            s->qualityDialog = GameObject::Create("QualityDialog");
        });
    }
    testing::Harness h;
    PlayerDataController* store = nullptr;
    SettingMenuManger* settings = nullptr;
};

TEST_F(SettingsTest, TheTogglesShowTheProfileAndSoundAppliesAtOnceAndIsSaved) {
    EXPECT_FALSE(settings->toggleSound->isOn());
    EXPECT_TRUE(settings->toggleQuality->isOn());
    EXPECT_FALSE(settings->qualityDialog->activeSelf());
    // Moves the toggle without running its handler, so the call below is the only one that acts on
    // the new state.
    settings->toggleSound->SetIsOnWithoutNotify(true);
    settings->ToggleSound();
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    EXPECT_TRUE(Saved(*store).isSoundOn);
    settings->toggleSound->SetIsOnWithoutNotify(false);
    settings->ToggleSound();
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.0f);
    EXPECT_FALSE(Saved(*store).isSoundOn);
    // The volume is global, and leaving it at 0 would mute whatever runs next.
    AudioListener::volume = 1.0f;
}

TEST_F(SettingsTest, QualityIsAppliedAfterItsDialogWithTheToggleAsItIsThen) {
    settings->toggleQuality->SetIsOnWithoutNotify(true);
    settings->ToggleQuality();
    EXPECT_TRUE(settings->qualityDialog->activeSelf());
    settings->toggleQuality->SetIsOnWithoutNotify(false);  // changed before the step ends
    // After 0.05 s the dialog is still up; the 0.1 s that follow bring the total to 0.15 s, by
    // when it must be gone and the level applied.
    h.Frame(0.05f);
    EXPECT_TRUE(settings->qualityDialog->activeSelf());
    h.RunFor(0.1f);
    EXPECT_FALSE(settings->qualityDialog->activeSelf());
    // Level 0 belongs to the toggle being off, although it was on when ToggleQuality was called:
    // the state is read at the end of the wait.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    EXPECT_FALSE(Saved(*store).isHighQuality);
    settings->toggleQuality->SetIsOnWithoutNotify(true);
    settings->ToggleQuality();
    h.RunFor(0.2f);
    // Level 5 asked for; the engine's highest is what it gets.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), static_cast<int>(QualitySettings::names().size()) - 1);
    EXPECT_TRUE(store->playerData.isHighQuality);
}

TEST_F(SettingsTest, LoggingOutWithNoPictureClearsTheAccountAndRedrawsTheHeader) {
    store->playerData.isLogedInWithFB = true;
    store->playerData.userId = "u-81";
    store->playerData.playerName = "Kit";
    // Logging out is checked here for a profile without a picture, so the test stops if one
    // exists.
    ASSERT_FALSE(store->isProfilePicExist());
    // The settings are never handed this menu; LogOut has to find it by itself to show the notice
    // and redraw the header.
    MainMenuManager* menu = Shown<MainMenuManager>([](MainMenuManager* m) {
        m->playerName = GameObject::Create("Name")->AddComponent<Text>();
        GameObject* info = GameObject::Create("InfoPanel");
        auto* dialog = info->AddComponent<MessageDialogInfo>();
        dialog->msgTextView = info->AddComponent<Text>();
        m->infoDialoge = dialog;
        // Overlays are looked up by enumerator, so the list needs its full length even though only
        // the notice panel is filled.
        m->subMenusList.assign(kSubMenuCount, nullptr);
        m->subMenusList[Index(SubMenuNames::INFO_PANEL)] = info;
    });
    // Changed after the menu has drawn its header, so the new name can appear there only if LogOut
    // causes a redraw.
    store->playerData.playerName = "Kit Lane";
    settings->LogOut();
    EXPECT_EQ(menu->infoDialoge->msgTextView->text, "Logged out");
    EXPECT_FALSE(store->playerData.isLogedInWithFB);
    EXPECT_EQ(store->playerData.userId, "");
    EXPECT_FALSE(Saved(*store).isLogedInWithFB);
    EXPECT_EQ(menu->playerName->text, "KIT LANE");
}

TEST(RatingPrompt, OnlyClosingLeavesThePromptToComeAgain) {
    struct Case {
        void (RateUIMenuManager::*exit)();
        bool rated;
        size_t linksOpened;
    };
    // Each row is one way out of the prompt, whether it marks the rating as done, and how many
    // links it opens. Rating and refusing both mark it done, but only rating opens a link; closing
    // does neither.
    for (Case c :
         {Case{&RateUIMenuManager::RateUSURL, true, 1}, Case{&RateUIMenuManager::NeverShoRateUS, true, 0},
          Case{&RateUIMenuManager::closeRateUs, false, 0}}) {
        testing::Harness h;
        PlayerDataController* store = testing::MakeProfileStore();
        RateUIMenuManager* rate = Shown<RateUIMenuManager>([](RateUIMenuManager* r) {
            r->UI1 = GameObject::Create("Enjoying");
            r->UI2 = GameObject::Create("Rate");
        });
        EXPECT_TRUE(rate->UI1->activeSelf());
        EXPECT_FALSE(rate->UI2->activeSelf());
        rate->enjoyingGame();
        EXPECT_FALSE(rate->UI1->activeSelf());
        EXPECT_TRUE(rate->UI2->activeSelf());
        // The list of links keeps growing across the passes, so only the difference is compared.
        const size_t before = Application::openedURLs().size();
        (rate->*c.exit)();
        EXPECT_FALSE(rate->gameObject()->activeSelf());
        EXPECT_EQ(store->playerData.isRateUSDone, c.rated);
        EXPECT_EQ(Application::openedURLs().size() - before, c.linksOpened);
    }
}

TEST(LoadingOverlay, ShowsItsDecorationAndAWayBackOnlyWhenTheLoadTakesTooLong) {
    testing::Harness h;
    GameObject* decoration = GameObject::Create("Spinner");
    GameObject* back = GameObject::Create("Back");
    Loading* loading = Shown<Loading>([&](Loading* l) {
        l->flagSytem = decoration;
        l->backButton = back;
    });
    EXPECT_TRUE(decoration->activeSelf());
    EXPECT_FALSE(back->activeSelf());
    // Stops half a second before the limit; the following second ends half a second after it, so
    // the button must appear in between.
    h.RunFor(Loading::kWayBackSeconds - 0.5f);
    EXPECT_FALSE(back->activeSelf());
    h.RunFor(1.0f);
    EXPECT_TRUE(back->activeSelf());
    // The decoration is a separate object and would stay on screen if the overlay did not hide it
    // when disabled.
    loading->gameObject()->SetActive(false);
    EXPECT_FALSE(decoration->activeSelf());
}

TEST(SplashScene, LoadsTheMenuAfterItsTimeOrAtOnceWhenSkipped) {
    for (bool skip : {false, true}) {
        testing::Harness h;
        // Has to be set before the scene loads, since the splash is created by that load.
        if (skip) Settings::Override(Splash::SkipSetting, "1");
        // Added first, which makes it the scene that LoadScene(0) opens.
        SceneManager::AddScene("Splash",
                               [](Scene&) { GameObject::Create("Splash")->AddComponent<Splash>(); });
        SceneManager::AddScene("UIScene", [](Scene&) {});
        SceneManager::LoadScene(0);
        h.Frame();
        // Without the skip this ends 0.1 s before the splash is due to finish, and the next 0.2 s
        // carry it past that point. With the skip, 0.1 s is already enough to be in the menu
        // scene.
        h.RunFor(skip ? 0.1f : Splash::kShowSeconds - 0.1f);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), skip ? "UIScene" : "Splash");
        h.RunFor(0.2f);
        EXPECT_EQ(SceneManager::GetActiveScene()->name(), "UIScene");
        Settings::Reset();
    }
}

}  // namespace
}  // namespace stel
