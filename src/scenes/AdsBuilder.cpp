/*
 * Builds the advert objects from code and marks them to outlive scene loads. CreatePersistent
 * makes each group only if it is absent; a builder then creates the object, adds its components,
 * fills in their fields and passes it to KeptAcrossScenes. Because these objects outlast the menu
 * and match screens, their callbacks look up the current screen when they run and do nothing if it
 * is not there.
 */
#include "scenes/AdsBuilder.h"

#include "ads/AdController.h"
#include "ads/AdOverlay.h"
#include "ads/AdsManager.h"
#include "ads/InternetCheck.h"
#include "ads/MediationInitialization.h"
#include "ads/MrecLoader.h"
#include "ads/NimboAdListener.h"
#include "ads/NoVideoAlertDialogManager.h"
#include "ads/PromoController.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"
#include "match_ui/HudMenuManager.h"
#include "progression/LevelSelectionMenuManager.h"
#include "progression/MTLevelSelectionManager.h"
#include "progression/SCMissionManager.h"
#include "scenes/UiFactory.h"

namespace stel {

namespace {
constexpr int kAdvertSortingOrder = 1000;  // above every screen
constexpr Color kCardColour{0.04f, 0.06f, 0.1f, 1.0f};

// Marked to survive scene loads once whole: the mark moves the object with the children it has then.
GameObject* KeptAcrossScenes(GameObject* root) {
    Object::DontDestroyOnLoad(root);
    return root;
}

void ShowMenuOverlay(SubMenuNames overlay) {
    if (MainMenuManager::Instance) MainMenuManager::Instance->showSubMenu(overlay);
}

// Null when there is no match HUD or when it is of another kind, so the double-reward routes must
// test the result.
HudMenuManager* MatchHudMenu() {
    return dynamic_cast<HudMenuManager*>(MatchHud::instance.get());
}

// The dialog is its own top-level object; each use shows a copy, which its OK button destroys.
GameObject* BuildNoVideoDialog() {
    // One below the advert card's order, 999 against 1000, so an advert covers this dialog if both
    // show.
    GameObject* dialog =
        UiFactory::Canvas("NoVideoPopUp", kAdvertSortingOrder - 1, Canvas::ScaleMode::Expand);
    GameObject* shade = UiFactory::Overlay("Shade", dialog);
    Image* veil =
        UiFactory::Picture("Background", shade, {}, UiFactory::Icon("white"), {0.0f, 0.0f, 0.0f, 0.6f});
    veil->GetComponent<RectTransform>()->StretchToParent();
    // The veil fills the screen and catches clicks, so nothing under the dialog can be pressed
    // while it is open.
    veil->raycastTarget = true;
    GameObject* box = UiFactory::Panel("Box", shade, {UiAnchor::Centre, {}, {900, 440}});
    UiFactory::Picture("Panel", box, {UiAnchor::Centre, {}, {900, 440}}, UiFactory::Icon("panel"),
                       kCardColour);
    UiFactory::Label("Title", box, {UiAnchor::Top, {0, -70}, {860, 80}}, "NO VIDEO", 60)->color = kUiGold;
    auto* manager = dialog->AddComponent<NoVideoAlertDialogManager>();
    manager->descriptionText =
        UiFactory::Label("descriptionText", box, {UiAnchor::Centre, {0, 10}, {820, 120}}, "", 36);
    Ref<NoVideoAlertDialogManager> m(manager);
    UiFactory::LabelledButton("OK", box, {UiAnchor::Bottom, {0, 80}, {300, 90}}, "OK", [m] {
        if (m) m->OK();
    });
    return KeptAcrossScenes(UiFactory::Hidden(dialog));
}

void BuildAdsManager() {
    GameObject* obj = GameObject::Create("AdsManager");
    // Kept inactive while the loader, dialog and routes are filled in, so that the components do
    // not start half wired. SetActive(true) has to stay after the last assignment.
    obj->SetActive(false);
    auto* ads = obj->AddComponent<AdsManager>();
    ads->mrecLoader = obj->AddComponent<MrecLoader>();
    ads->noVideoPopUp = BuildNoVideoDialog();
    // Test mode needs the exact value "test"; a setting that is absent reads as "on" and leaves it
    // off.
    ads->testMode = Settings::GetString("adsMode", "on") == "test";
    // The routes hold no pointer to a HUD or menu, since this object outlives them: each looks up
    // its target at the moment of the call, and a reward whose screen has gone is dropped.
    ads->rewardRoutes.doubleReward = [] {
        if (auto* hud = MatchHudMenu()) hud->doubleReward();
    };
    ads->rewardRoutes.doubleMultiplayer = [] {
        if (auto* hud = MatchHudMenu()) hud->doubleMultiplayer();
    };
    ads->rewardRoutes.unlockLevel = [] {
        if (LevelSelectionMenuManager::Instance) LevelSelectionMenuManager::Instance->UnlockLevel();
    };
    ads->rewardRoutes.unlockMultiplayerLevel = [] {
        if (MTLevelSelectionManager::Instance) MTLevelSelectionManager::Instance->UnlockLevel();
    };
    ads->rewardRoutes.congrats = [] { ShowMenuOverlay(SubMenuNames::CONGRATS_POPUP); };
    ads->rewardRoutes.noVideo = [] { ShowMenuOverlay(SubMenuNames::NO_VIDEO_POPUP); };
    // One watched advert is reported to both missions, the single and the multiple one.
    ads->rewardRoutes.watched = [] {
        SCMissionManager::SaveMissionData(MISSIONS::WATCH_AD);
        SCMissionManager::SaveMissionData(MISSIONS::WATCH_MULTIPLE_ADS);
    };
    obj->SetActive(true);
    KeptAcrossScenes(obj);
}

// The plugin's listener, its start-up and the connectivity check share one object, as the check
// starts the start-up component beside it.
void BuildPlugin() {
    GameObject* obj = GameObject::Create("NimboAdsPlugin");
    // All four components are in place before the object is activated, so none starts while a
    // neighbour is still to be added.
    obj->SetActive(false);
    obj->AddComponent<NimboAdListener>();
    obj->AddComponent<MediationInitialization>();
    obj->AddComponent<AdController>();
    obj->AddComponent<InternetCheck>();
    obj->SetActive(true);
    KeptAcrossScenes(obj);
}

void BuildPromoController() {
    // The mark can come before the component here, because the object has no children to take
    // along.
    GameObject* obj = KeptAcrossScenes(GameObject::Create("PromoController"));
    obj->AddComponent<PromoController>()->adsList = PromoController::LoadCatalogue();
}

void BuildAdvertCard(AdOverlay* overlay, GameObject* canvas) {
    GameObject* card = UiFactory::Overlay("AdvertCard", canvas);
    Image* background = UiFactory::Picture("Background", card, {}, UiFactory::Icon("white"), kCardColour);
    background->GetComponent<RectTransform>()->StretchToParent();
    background->raycastTarget = true;  // the screen under the advert takes no clicks
    overlay->kindText =
        UiFactory::Label("kindText", card, {UiAnchor::TopLeft, {200, -50}, {360, 50}}, "ADVERT", 30);
    // The picture, name, punch line and countdown start empty; AdOverlay gets them through its
    // fields, so a new element on the card needs a field there too.
    overlay->icon = UiFactory::Picture("icon", card, {UiAnchor::Centre, {0, 120}, {320, 320}}, nullptr);
    overlay->gameName =
        UiFactory::Label("gameName", card, {UiAnchor::Centre, {0, -110}, {1400, 100}}, "", 80);
    overlay->gameName->color = kUiGold;
    overlay->punchLine =
        UiFactory::Label("punchLine", card, {UiAnchor::Centre, {0, -200}, {1400, 70}}, "", 44);
    overlay->countdownText =
        UiFactory::Label("countdownText", card, {UiAnchor::Bottom, {0, 140}, {800, 70}}, "", 48);
    Ref<AdOverlay> o(overlay);
    UiFactory::LabelledButton("Close", card, {UiAnchor::TopRight, {-170, -70}, {260, 90}}, "CLOSE", [o] {
        if (o) o->Close();
    });
    // Only the card is hidden. The canvas that carries AdOverlay stays active, so the component is
    // not switched off along with what it shows.
    overlay->card = UiFactory::Hidden(card);
}

void BuildOverlay() {
    GameObject* canvas = UiFactory::Canvas("AdvertOverlay", kAdvertSortingOrder, Canvas::ScaleMode::Expand);
    auto* overlay = canvas->AddComponent<AdOverlay>();
    // The card has to be built before the canvas is marked, or it would not be among the children
    // moved with it.
    BuildAdvertCard(overlay, canvas);
    KeptAcrossScenes(canvas);
}
}  // namespace

// Each group has its own test, so a repeated call adds only what is absent. The overlay is looked
// up by object name, which must match the one BuildOverlay gives its canvas; renaming only one of
// them would add another overlay on each call.
void AdsBuilder::CreatePersistent() {
    if (!PromoController::instance) BuildPromoController();
    if (!AdsManager::instance) BuildAdsManager();
    if (!NimboAdListener::instance) BuildPlugin();
    if (!GameObject::Find("AdvertOverlay")) BuildOverlay();
}

}  // namespace stel
