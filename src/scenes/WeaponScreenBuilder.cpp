#include <algorithm>

#include "ads/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/CharacterSlectionMenuManager.h"
#include "frontend/GunUnlocked.h"
#include "frontend/MainMenuManager.h"
#include "frontend/RifleStand.h"
#include "frontend/SlidingNumber.h"
#include "match/scene/RifleModel.h"
#include "profile/PlayerDataController.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/MenuWidgets.h"

namespace stel {

namespace {
// The field of view of each zoom step. The catalogue's rifles start at steps 0 to 4 and take four
// upgrades each, so steps 0 to 8 are all reachable.
const std::vector<int> kZoomFovSteps = {30, 26, 22, 19, 16, 14, 12, 10, 8};
// Where the rifle shows on the canvas, between the arrows and above the buttons.
constexpr float kRifleX = 420.0f;
constexpr Vector2 kRifleSlot{640, 260};

// One rifle model per weapon, hidden, seen from the side; the carousel shows one at a time, and the
// menu's stand keeps them in the slot of the screen on show.
std::vector<Ref<GameObject>> BuildGarage(RifleStand& rifleStand) {
    GameObject* garage = GameObject::Create("Garage");
    rifleStand.stand = garage;
    GameObject* light = GameObject::Create("GarageLight");
    light->AddComponent<Light>()->intensity = 1.2f;
    light->transform()->SetEulerAngles({35.0f, -40.0f, 0.0f});
    std::vector<Ref<GameObject>> cars;
    PlayerDataController::EnsureStore();
    for (int id = 1; id <= PlayerDataController::WeaponCount(); ++id) {
        GameObject* stand = GameObject::Create("GarageRifle_" + std::to_string(id));
        stand->transform()->SetParent(garage->transform(), false);
        GameObject* model = RifleModel::Build(stand, id);
        model->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        // The stand turns the rifle about its middle: from the stock's end to the muzzle.
        const float middle = (RifleModel::Length(id) * 0.5f) - RifleModel::StockEnd;
        model->transform()->SetLocalPosition({-middle, 0.0f, 0.0f});
        cars.emplace_back(UiFactory::Hidden(stand));
        rifleStand.modelSize.x = std::max(rifleStand.modelSize.x, RifleModel::Length(id));
    }
    return cars;
}

// A figure of the shown rifle: its name, a bar filling from the left and the number beside it.
void Figure(GameObject* screen, const std::string& name, float y, Ref<Image>& bar,
            Ref<SlidingNumber>& number) {
    UiFactory::Label(name + "Title", screen, {UiAnchor::Centre, {-640, y + 50}, {400, 50}}, name, 40,
                     TextAnchor::MiddleLeft)
        ->color = MenuStyle::Muted;
    UiFactory::Picture(name + "Track", screen, {UiAnchor::Centre, {-640, y}, {400, 30}},
                       UiFactory::Icon("white"), MenuStyle::Card);
    Image* fill = UiFactory::Picture(name + "Bar", screen, {UiAnchor::Centre, {-640, y}, {400, 30}},
                                     UiFactory::Icon("white"), kUiGold);
    fill->fillMethod = Image::FillMethod::Horizontal;
    bar = fill;
    Text* figure = UiFactory::Label(name + "Figure", screen, {UiAnchor::Centre, {-340, y}, {160, 50}}, "0",
                                    40, TextAnchor::MiddleLeft);
    auto* slide = figure->gameObject()->AddComponent<SlidingNumber>();
    slide->numberText = figure;
    number = slide;
}

// An action button below the rifle, with the price beside it when it has one.
GameObject* Action(GameObject* screen, const std::string& caption, std::function<void()> onClick,
                   Ref<Text>* price = nullptr) {
    Button* button = MenuWidgets::GoldButton(caption + "Button", screen,
                                             {UiAnchor::Centre, {kRifleX - 60, -300}, {380, 110}}, caption,
                                             std::move(onClick));
    GameObject* obj = button->gameObject();
    if (price) *price = UiFactory::CoinFigure("Price", obj, {UiAnchor::Centre, {330, 0}, {0, 60}}, 44);
    return UiFactory::Hidden(obj);
}

// A state shown at height y below the rifle; it takes no clicks.
GameObject* Badge(GameObject* screen, const std::string& caption, float y, float height) {
    Image* face =
        UiFactory::Picture(caption + "Badge", screen, {UiAnchor::Centre, {kRifleX - 60, y}, {380, height}},
                           UiFactory::Icon("button"), MenuStyle::Card);
    UiFactory::Label("Caption", face->gameObject(), {UiAnchor::Centre, {}, {380, height}}, caption, 40)
        ->color = kUiGold;
    return UiFactory::Hidden(face->gameObject());
}

void BuildActions(GameObject* screen, CharacterSlectionMenuManager* garage, const Ref<MainMenuManager>& m) {
    Ref<CharacterSlectionMenuManager> g(garage);
    garage->BuyButton = Action(
        screen, "BUY",
        [m] {
            if (m) m->openCarUnlockPopup();
        },
        &garage->BuyPrice);
    garage->UpgradeButton = Action(
        screen, "UPGRADE",
        [m] {
            if (m) m->openCarUpGradePopup();
        },
        &garage->UpgradePrice);
    garage->selectBtn = Action(screen, "SELECT", [g] {
        if (g) g->OnSelected();
    });
    // The equipped rifle shows its badge above its upgrade button; fully upgraded, the badge for that
    // takes the button's place.
    garage->selectedBtn = Badge(screen, "SELECTED", -180, 80);
    garage->FullyUpgradedButton = Badge(screen, "FULLY UPGRADED", -300, 110);
    garage->carLock =
        UiFactory::Hidden(UiFactory::Picture("Lock", screen, {UiAnchor::Centre, {kRifleX, 20}, {120, 120}},
                                             UiFactory::Icon("lock"))
                              ->gameObject());
    UiFactory::LabelledButton("PreviousButton", screen, {UiAnchor::Centre, {kRifleX - 400, 20}, {110, 130}},
                              "<", [g] {
                                  if (g) g->loadPreviousCar();
                              });
    UiFactory::LabelledButton("NextButton", screen, {UiAnchor::Centre, {kRifleX + 400, 20}, {110, 130}}, ">",
                              [g] {
                                  if (g) g->loadNextCar();
                              });
    UiFactory::LabelledButton("FreeGoldButton", screen, {UiAnchor::Centre, {-640, -300}, {400, 110}},
                              "FREE GOLD", [g] {
                                  if (g) g->ShowRewardedAdd();
                              });
}
// A band across the screen at height y, in the dialogs' colour.
GameObject* Band(const std::string& name, GameObject* parent, float y, float height) {
    return UiFactory::Picture(name, parent, {UiAnchor::Centre, {0, y}, {1920, height}},
                              UiFactory::Icon("white"), MenuStyle::Box)
        ->gameObject();
}

// The rifle a match granted, on the carousel between two bands: the model itself stays in view, drawn
// by the menu camera under the canvas, so nothing opaque lies over it.
void BuildGunShowcase(const MenuParts& parts, CharacterSlectionMenuManager* garage) {
    GameObject* root = UiFactory::Hidden(UiFactory::Overlay("GunUnlocked", parts.overlays));
    Image* cover = UiFactory::Picture("Cover", root, {UiAnchor::Centre, {}, {1920, 1080}},
                                      UiFactory::Icon("white"), Color(0, 0, 0, 0));
    cover->GetComponent<RectTransform>()->StretchToParent();
    cover->raycastTarget = true;  // the carousel underneath takes no clicks
    GameObject* top = Band("TitleBand", root, 320, 180);
    UiFactory::Label("Title", top, {UiAnchor::Centre, {0, 30}, {1400, 90}}, "NEW RIFLE UNLOCKED!", 72)
        ->color = kUiGold;
    UiFactory::Label("Message", top, {UiAnchor::Centre, {0, -50}, {1400, 50}},
                     "Your first win earned it. Equip it and take it to the range.", 38)
        ->color = MenuStyle::Muted;
    auto* grant = root->AddComponent<GunUnlocked>();
    grant->gunId = GunUnlocked::FirstWinGunId;
    grant->garage = garage;
    if (GunUnlocked::FirstWinGunId <= static_cast<int>(garage->GarageCars.size()))
        grant->gunsCamera = garage->GarageCars[GunUnlocked::FirstWinGunId - 1];
    GameObject* bottom = Band("ButtonBand", root, -380, 320);
    Ref<GunUnlocked> g(grant);
    Ref<MainMenuManager> m(parts.menu);
    MenuWidgets::GoldButton("TryNowButton", bottom, {UiAnchor::Centre, {-220, 0}, {380, 110}}, "TRY NOW",
                            [g, m] {
                                if (g) g->OnTryNow();
                                if (m) m->CloseSubMenu();
                            });
    UiFactory::LabelledButton("CloseButton", bottom, {UiAnchor::Centre, {220, 0}, {380, 110}}, "CLOSE", [m] {
        if (m) m->CloseSubMenu();
    });
    parts.menu->subMenusList[Index(SubMenuNames::GUN_UNLOCKED)] = root;
}
}  // namespace

void WeaponScreenBuilder::Build(const MenuParts& parts) {
    GameObject* screen = MenuWidgets::Screen("WEAPONS", parts.panels, "WEAPONS");
    MenuWidgets::BackButton(screen, parts.menu);
    auto* garage = screen->AddComponent<CharacterSlectionMenuManager>();
    Ref<MainMenuManager> m(parts.menu);
    garage->menuManger = parts.menu;
    garage->ZoomFOVLists = kZoomFovSteps;
    garage->GarageCars = BuildGarage(*parts.rifleStand);
    parts.rifleStand->slots.insert(
        parts.rifleStand->slots.begin(),
        UiFactory::Panel("RifleSlot", screen, {UiAnchor::Centre, {kRifleX, 20}, kRifleSlot})
            ->GetComponent<RectTransform>());
    garage->rifleName =
        UiFactory::Label("RifleName", screen, {UiAnchor::Centre, {kRifleX, 205}, {kRifleSlot.x, 70}}, "", 52);
    garage->rifleName->color = kUiGold;
    Figure(screen, "RANGE", 120, garage->rangeImage, garage->rangeSlidingNumber);
    Figure(screen, "ZOOM", -20, garage->zoomImage, garage->powerSlidingNumber);
    BuildActions(screen, garage, m);
    BuildGunShowcase(parts, garage);
    parts.menu->characterSlection = garage;
    parts.menu->menusList[Index(MenuNames::WEAPON_MENU)] = screen;
    if (AdsManager::instance)
        AdsManager::instance->rewardRoutes.congrats = [m] {
            if (m) m->showSubMenu(SubMenuNames::CONGRATS_POPUP);
        };
}

}  // namespace stel
