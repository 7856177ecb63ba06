/*
 * Builds the range selection screen and its two purchase dialogs, then enters them in the main
 * menu's lists under their enum indices. Each card carries an EnvironmentLockController, which is
 * handed the parts that vary: the selection frame, lock overlay, price and best time. Presses go
 * to the one EnviornmentSelectionMenu on the screen, which takes both the choice of a card and the
 * YES of the unlock dialog. That component must therefore exist before the cards and dialogs are
 * built.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuManager.h"
#include "progression/EnviornmentSelectionMenu.h"
#include "progression/EnvironmentLockController.h"
#include "progression/EnvironmentPopupManager.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/MenuWidgets.h"
#include "scenes/RangeLook.h"

namespace stel {

namespace {
// The cards' captions, by environment ID - 1.
constexpr const char* kRangeNames[] = {"STADIUM", "GREEN HILLS", "WINTER WOODS", "RAIN YARD"};
// Centre to centre; with pictures 400 wide this leaves a gap of 40 between cards.
constexpr float kCardPitch = 440.0f;
constexpr Vector2 kPictureSize{400, 300};

// The range's sky over its ground, as the card's picture.
void Preview(GameObject* card, const RangeLook& look) {
    // The sky spans 30 to 230 above the card's centre and the ground -70 to 30, so they meet
    // without a gap and fill the 400 by 300 picture centred at 80. The lock veil and the selection
    // frame use that same centre, so all of them have to move together.
    UiFactory::Picture("Sky", card, {UiAnchor::Centre, {0, 130}, {kPictureSize.x, 200}},
                       UiFactory::Icon("white"), look.skyHorizon);
    // Ground that is not bare is tinted green: a white ground colour comes out as 0.33, 0.52,
    // 0.25. Bare ground keeps its own colour.
    const Color ground =
        look.bareGround ? look.ground
                        : Color(0.33f * look.ground.r, 0.52f * look.ground.g, 0.25f * look.ground.b, 1.0f);
    UiFactory::Picture("Ground", card, {UiAnchor::Centre, {0, -20}, {kPictureSize.x, 100}},
                       UiFactory::Icon("white"), ground);
    UiFactory::Picture("Target", card, {UiAnchor::Centre, {0, 40}, {90, 90}}, UiFactory::Icon("target"));
}

// The lock over the picture: a veil, the padlock and the price in gold.
GameObject* LockOverlay(GameObject* card, Ref<Text>& price) {
    Image* veil = UiFactory::Picture("LockOverlay", card, {UiAnchor::Centre, {0, 80}, kPictureSize},
                                     UiFactory::Icon("white"), Color(0.0f, 0.0f, 0.0f, 0.55f));
    GameObject* overlay = veil->gameObject();
    UiFactory::Picture("LockIcon", overlay, {UiAnchor::Centre, {0, 75}, {90, 90}}, UiFactory::Icon("lock"));
    // The label goes back through the reference parameter, as the return value is the overlay
    // itself.
    price = UiFactory::CoinFigure("Price", overlay, {UiAnchor::Centre, {0, -105}, {0, 60}}, 44, 4);
    return overlay;
}

void Card(GameObject* screen, int id, const Ref<EnviornmentSelectionMenu>& menu) {
    // The offset 2.5 is the middle of IDs 1 to 4, which puts the cards at x = -660, -220, 220 and
    // 660.
    GameObject* card =
        UiFactory::Panel("Environment_" + std::to_string(id), screen,
                         {UiAnchor::Centre, {(id - 2.5f) * kCardPitch, 0}, {kPictureSize.x, 560}});
    auto* lock = card->AddComponent<EnvironmentLockController>();
    lock->EnvironmentId = id;
    // A gold frame round the picture of the range chosen.
    lock->selectedMark = UiFactory::Hidden(
        UiFactory::Picture("Selected", card, {UiAnchor::Centre, {0, 80}, kPictureSize + Vector2{24, 24}},
                           UiFactory::Icon("panel"), kUiGold)
            ->gameObject());
    // Comes after the gold frame, so that the picture covers its middle and a rim of 12 units
    // shows on each side. The lock overlay follows in turn, to lie over the picture.
    Preview(card, RangeLook::ForEnvironment(id));
    lock->lockOverLay = LockOverlay(card, lock->priceText);
    // The button spans -200 to -100, below the lock veil's lower edge at -70, so the veil does not
    // cover it and a locked range can still be pressed. What happens then is up to
    // SelectEnviornMent.
    UiFactory::LabelledButton(std::string(kRangeNames[id - 1]) + "Card", card,
                              {UiAnchor::Centre, {0, -150}, {kPictureSize.x, 100}}, kRangeNames[id - 1],
                              [menu, id] {
                                  if (menu) menu->SelectEnviornMent(id);
                              });
    GameObject* best =
        UiFactory::Panel("BestTime", card, {UiAnchor::Centre, {0, -245}, {kPictureSize.x, 60}});
    UiFactory::Label("BestTitle", best, {UiAnchor::Centre, {-90, 0}, {180, 60}}, "BEST", 36)->color =
        MenuStyle::Muted;
    lock->BestTimeValue =
        UiFactory::Label("BestTimeValue", best, {UiAnchor::Centre, {80, 0}, {200, 60}}, "0:00.0", 40);
    // Hidden to begin with, so the 0:00.0 above is not shown as if it were a real time.
    lock->bestTime = UiFactory::Hidden(best);
}

void BuildPurchaseDialogs(const MenuParts& parts, const Ref<EnviornmentSelectionMenu>& screen) {
    Ref<MainMenuManager> m(parts.menu);
    MenuDialog confirm =
        MenuWidgets::Dialog("EnvironmentUnlock", parts.overlays, "UNLOCK RANGE", "Buy this range?");
    // Moved up to make room for the price figure at -30.
    confirm.message->GetComponent<RectTransform>()->anchoredPosition = {0, 70};
    confirm.root->AddComponent<EnvironmentPopupManager>()->requiredCoins =
        MenuWidgets::DialogFigure(confirm, "PRICE", -30);
    MenuWidgets::DialogButton(confirm, "YES", 0, 2, [screen] {
        if (screen) screen->UnlockEnviornment();
    });
    MenuWidgets::DialogButton(confirm, "NO", 1, 2, [m] {
        if (m) m->CloseSubMenu();
    });
    parts.menu->subMenusList[Index(SubMenuNames::ENVIRONMENT_POPUP)] = confirm.root;

    MenuDialog shortfall =
        MenuWidgets::Notice("EnvironmentShortfall", parts.overlays, "NOT ENOUGH GOLD", "", parts.menu);
    // The same component serves both dialogs; the flag marks this one as the shortfall, which also
    // has a figure for the player's own gold. The notice's message is empty, leaving the space to
    // the two figures.
    auto* missing = shortfall.root->AddComponent<EnvironmentPopupManager>();
    missing->isShortfall = true;
    missing->requiredCoins = MenuWidgets::DialogFigure(shortfall, "YOU NEED", 40);
    missing->totalCoins = MenuWidgets::DialogFigure(shortfall, "YOUR GOLD", -30);
    parts.menu->subMenusList[Index(SubMenuNames::ENVIRONMENT_SHORTFALL)] = shortfall.root;
}
}  // namespace

void EnvironmentScreenBuilder::Build(const MenuParts& parts) {
    GameObject* screen = MenuWidgets::Screen("Ranges", parts.panels, "SELECT RANGE");
    MenuWidgets::BackButton(screen, parts.menu);
    auto* menu = screen->AddComponent<EnviornmentSelectionMenu>();
    menu->menuManger = parts.menu;
    // The bound is tied to kRangeNames, which has four captions: a fifth card would read past its
    // end, and the row would no longer be centred.
    for (int id = 1; id <= 4; ++id)
        Card(screen, id, menu);
    BuildPurchaseDialogs(parts, menu);
    parts.menu->menusList[Index(MenuNames::ENVIORNMENT_SELECTION)] = screen;
}

}  // namespace stel
