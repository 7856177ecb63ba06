/*
 * Builds the dialogs that lie over the menu's panels and files each one's root in the menu's
 * subMenusList, under the SubMenuNames slot it is opened by. A typical builder makes a dialog
 * under parts.overlays, adds the component that runs it, hands that component its texts and
 * buttons, and ends with Put. Button handlers hold Refs to the menu and the component and test
 * them at the click, since they run long after building. The menu, its sized list, the overlays
 * parent, the account and the header's gold slider must be in MenuParts beforehand. BuildLockInfo
 * also leaves its text and rank component in MenuParts for other builders.
 */
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "frontend/CarUnlockPopupMenu.h"
#include "frontend/CharacterSlectionMenuManager.h"
#include "frontend/CongratsPopup.h"
#include "frontend/FaceBookManager.h"
#include "frontend/Loading.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MessageDialogInfo.h"
#include "frontend/OutOfCashMenu.h"
#include "frontend/OutOfGoldMenu.h"
#include "frontend/RateUIMenuManager.h"
#include "frontend/SettingMenuManger.h"
#include "match_ui/LevelUpMenuManager.h"
#include "progression/ModeInfoController.h"
#include "scenes/MenuSceneBuilder.h"
#include "scenes/MenuWidgets.h"

namespace stel {

namespace {

// The overlays that tell the player one thing and close.
struct NoticeOverlay {
    // The place in subMenusList this notice takes. Notices are filed last, so a slot also used by
    // a builder above would end up holding the notice.
    SubMenuNames slot;
    // Used twice: as the name of the overlay's object and as the heading the player reads.
    const char* title;
    const char* message;
};
// A notice with fixed text and no component of its own needs just a row here; the loop in Build
// does the rest.
constexpr NoticeOverlay kNotices[] = {
    {SubMenuNames::CAR_UPGRADE_POPUP, "UPGRADE RIFLE",
     "Equip a rifle on the WEAPONS screen to upgrade it.\nEach upgrade adds range, zoom and accuracy."},
    {SubMenuNames::NO_VIDEO_POPUP, "NO VIDEO", "No video is available right now.\nPlease try again later."},
    {SubMenuNames::VIEWING_AD, "ADVERT", "An advert is about to play."},
    {SubMenuNames::NO_INTERNET, "NO INTERNET", "Connect to the internet to play online."},
    {SubMenuNames::RANK_INFO, "RANKS", "Every match earns experience.\nEach new rank pays a gold reward."},
    {SubMenuNames::NITROS, "BOOSTS", "Boosts come in a later update."},
    {SubMenuNames::LEVEL_UNLOCK_POPUP, "UNLOCK LEVEL", "Watch a video to open the next level."},
    {SubMenuNames::NOT_ENOUGH_GOLD, "NOT ENOUGH GOLD",
     "Your gold does not cover this entry fee.\nWin ladder levels to earn more."},
};

// Writes by index and does not grow the list, so subMenusList must already have kSubMenuCount
// entries. A second Put to the same slot replaces the first.
void Put(const MenuParts& parts, SubMenuNames slot, GameObject* overlay) {
    parts.menu->subMenusList[Index(slot)] = overlay;
}

// A Ref for handlers to capture in place of the raw pointer, so that a click can test for the menu
// first.
Ref<MainMenuManager> Menu(const MenuParts& parts) {
    return Ref<MainMenuManager>(parts.menu);
}

void BuildSettings(const MenuParts& parts) {
    MenuDialog d = MenuWidgets::Dialog("Settings", parts.overlays, "SETTINGS", "", {980, 700});
    auto* settings = d.root->AddComponent<SettingMenuManger>();
    Ref<SettingMenuManger> s(settings);
    settings->toggleSound = MenuWidgets::Switch(d.box, "SOUND", 110);
    // The switch's new value is dropped, as ToggleSound takes no argument; the quality switch
    // below works the same way.
    settings->toggleSound->onValueChanged.AddListener([s](bool) {
        if (s) s->ToggleSound();
    });
    settings->toggleQuality = MenuWidgets::Switch(d.box, "HIGH QUALITY", -10);
    // Starts empty; the settings component holds the label and so can fill it in.
    settings->accountText =
        UiFactory::Label("Account", d.box, {UiAnchor::Centre, {0, -110}, {800, 60}}, "", 36);
    settings->accountText->color = MenuStyle::Muted;
    settings->toggleQuality->onValueChanged.AddListener([s](bool) {
        if (s) s->ToggleQuality();
    });
    // One place for the account's button: SIGN IN for a guest, LOG OUT once signed in.
    Ref<FaceBookManager> account(parts.account);
    // Both account buttons take place 0 of 2 and so overlap. Their objects are kept on the
    // component so that one can be hidden while the other shows.
    settings->signInButton = MenuWidgets::DialogButton(d, "SIGN IN", 0, 2, [account] {
                                 if (account) account->OnLoginClick();
                             })->gameObject();
    // Logging out goes through the settings component, while signing in above goes straight to the
    // account.
    settings->logOutButton = MenuWidgets::DialogButton(d, "LOG OUT", 0, 2, [s] {
                                 if (s) s->LogOut();
                             })->gameObject();
    Ref<MainMenuManager> m = Menu(parts);
    MenuWidgets::DialogButton(d, "CLOSE", 1, 2, [m] {
        if (m) m->CloseSubMenu();
    });
    // A child of the settings box and not of the overlays: it has no slot of its own, is reached
    // through qualityDialog, and goes away with the settings dialog.
    MenuDialog applying = MenuWidgets::Dialog("QualityDialog", d.box, "", "Applying quality...", {700, 260});
    settings->qualityDialog = applying.root;
    Put(parts, SubMenuNames::SETTING_MENU, d.root);
}

// Needs no component: both answers go straight to the menu, and only NO closes the dialog from
// here.
void BuildExitDialog(const MenuParts& parts) {
    MenuDialog d = MenuWidgets::Dialog("ExitDialog", parts.overlays, "QUIT", "Leave the range for now?");
    Ref<MainMenuManager> m = Menu(parts);
    MenuWidgets::DialogButton(d, "YES", 0, 2, [m] {
        if (m) m->ExitGame();
    });
    MenuWidgets::DialogButton(d, "NO", 1, 2, [m] {
        if (m) m->CloseSubMenu();
    });
    Put(parts, SubMenuNames::EXIT_DIALOG, d.root);
}

void BuildLoading(const MenuParts& parts) {
    MenuDialog d = MenuWidgets::Dialog("Loading", parts.overlays, "LOADING", "Setting up the range...");
    auto* loading = d.root->AddComponent<Loading>();
    // The message over the spinner, clear of each other.
    d.message->GetComponent<RectTransform>()->anchoredPosition = {0, 90};
    // Centred at 90 and 100 high, the message spans 40 to 140; the spinner, centred at -40 and 100
    // high, spans -90 to 10. That leaves 30 between them.
    d.message->GetComponent<RectTransform>()->sizeDelta = {860, 100};
    loading->flagSytem = UiFactory::Picture("Spinner", d.box, {UiAnchor::Centre, {0, -40}, {100, 100}},
                                            UiFactory::Icon("crosshair"))
                             ->gameObject();
    Ref<MainMenuManager> m = Menu(parts);
    // Kept as an object on the component, so that Loading can switch the way back on or off.
    loading->backButton = MenuWidgets::DialogButton(d, "BACK", 0, 1, [m] {
                              if (m) m->CloseSubMenu();
                          })->gameObject();
    Put(parts, SubMenuNames::LOADING, d.root);
}

// Two dialogs under one overlay. The overlay carries the component and takes the slot, while the
// steps are known only to the component, as UI1 and UI2, so that it can swap them without the
// menu.
void BuildRateUs(const MenuParts& parts) {
    GameObject* root = UiFactory::Overlay("RateUs", parts.overlays);
    auto* rate = root->AddComponent<RateUIMenuManager>();
    Ref<RateUIMenuManager> r(rate);
    MenuDialog ask = MenuWidgets::Dialog("Step1", root, "ENJOYING STELMARK?", "Tell us how the range feels.");
    MenuWidgets::DialogButton(ask, "YES", 0, 2, [r] {
        if (r) r->enjoyingGame();
    });
    MenuWidgets::DialogButton(ask, "NO", 1, 2, [r] {
        if (r) r->closeRateUs();
    });
    MenuDialog rateIt =
        MenuWidgets::Dialog("Step2", root, "RATE STELMARK", "A rating helps other shooters find us.");
    MenuWidgets::DialogButton(rateIt, "RATE", 0, 3, [r] {
        if (r) r->RateUSURL();
    });
    MenuWidgets::DialogButton(rateIt, "LATER", 1, 3, [r] {
        if (r) r->closeRateUs();
    });
    MenuWidgets::DialogButton(rateIt, "NEVER", 2, 3, [r] {
        if (r) r->NeverShoRateUS();
    });
    rate->UI1 = ask.root;
    rate->UI2 = rateIt.root;
    // The other roots are filed as the dialog helpers return them; this one is a bare overlay, so
    // it is hidden here by hand.
    Put(parts, SubMenuNames::RATE_US, UiFactory::Hidden(root));
}

// The message is empty at first. The menu keeps the component in infoDialoge, and its msgTextView
// is the text to set before the panel is shown.
void BuildInfoPanel(const MenuParts& parts) {
    MenuDialog d = MenuWidgets::Dialog("InfoPanel", parts.overlays, "INFO", "");
    auto* info = d.root->AddComponent<MessageDialogInfo>();
    info->msgTextView = d.message;
    Ref<MainMenuManager> m = Menu(parts);
    info->cancelBtn = MenuWidgets::DialogButton(d, "CLOSE", 0, 1, [m] {
                          if (m) m->CloseSubMenu();
                      })->gameObject();
    parts.menu->infoDialoge = info;
    Put(parts, SubMenuNames::INFO_PANEL, d.root);
}

// The weapon screen is built after the overlays; its controller is looked up when a button is pressed.
template <typename Action>
std::function<void()> OnGarage(const Ref<MainMenuManager>& m, Action action) {
    // Both the menu and the weapon screen's controller are tested at the click; if either is
    // missing the click does nothing. The menu and the action are captured by value, as the
    // returned function outlives this call.
    return [m, action] {
        if (m && m->characterSlection) action(*m->characterSlection);
    };
}

void BuildUnlockConfirmation(const MenuParts& parts) {
    Ref<MainMenuManager> m = Menu(parts);
    MenuDialog d = MenuWidgets::Dialog("CarUnlock", parts.overlays, "UNLOCK RIFLE", "Buy this rifle?");
    d.message->GetComponent<RectTransform>()->anchoredPosition = {0, 70};
    d.root->AddComponent<CarUnlockPopupMenu>()->requiredCoins = MenuWidgets::DialogFigure(d, "PRICE", -30);
    // The inner handler uses m untested because OnGarage has just tested the same menu.
    MenuWidgets::DialogButton(d, "YES", 0, 2, OnGarage(m, [m](CharacterSlectionMenuManager& garage) {
                                  garage.Unlock();
                                  m->CloseSubMenu();
                              }));
    MenuWidgets::DialogButton(d, "NO", 1, 2, [m] {
        if (m) m->CloseSubMenu();
    });
    Put(parts, SubMenuNames::CAR_UNLOCK_POPUP, d.root);
}

// Both shortfall dialogs: what is missing, what the player has (gold, or cash), and a video for free gold.
template <typename Shortfall>
void BuildShortfall(const MenuParts& parts, SubMenuNames slot, const std::string& title, const char* have,
                    bool gold) {
    // Shortfall can be any component with requiredCoins and totalCoins. The title is the object's
    // name as well as the heading.
    Ref<MainMenuManager> m = Menu(parts);
    MenuDialog d = MenuWidgets::Dialog(title, parts.overlays, title, "");
    auto* dialog = d.root->AddComponent<Shortfall>();
    // Both figures get the same gold flag, so that need and holding are shown in one currency.
    dialog->requiredCoins = MenuWidgets::DialogFigure(d, "YOU NEED", 40, gold);
    dialog->totalCoins = MenuWidgets::DialogFigure(d, have, -30, gold);
    // This click does not close the dialog itself, unlike WATCH in BuildFreeGold.
    MenuWidgets::DialogButton(d, "FREE GOLD", 0, 2, OnGarage(m, [](CharacterSlectionMenuManager& garage) {
                                  garage.ShowRewardedAdd();
                              }));
    MenuWidgets::DialogButton(d, "CLOSE", 1, 2, [m] {
        if (m) m->CloseSubMenu();
    });
    Put(parts, slot, d.root);
}

// The header's "+": a video whose reward is the congratulations' gift of gold.
void BuildFreeGold(const MenuParts& parts) {
    Ref<MainMenuManager> m = Menu(parts);
    MenuDialog d = MenuWidgets::Dialog("FreeGold", parts.overlays, "FREE GOLD",
                                       "Watch a short video for a gift of gold.");
    MenuWidgets::DialogButton(d, "WATCH", 0, 2, [m] {
        // Not wrapped in OnGarage, because the popup has to close even when there is no weapon
        // screen yet.
        if (!m) return;
        // Closing comes first, so that CloseSubMenu acts on this popup and not on anything
        // ShowRewardedAdd may open.
        m->CloseSubMenu();
        if (m->characterSlection) m->characterSlection->ShowRewardedAdd();
    });
    MenuWidgets::DialogButton(d, "CLOSE", 1, 2, [m] {
        if (m) m->CloseSubMenu();
    });
    Put(parts, SubMenuNames::FREE_GOLD_POPUP, d.root);
}

void BuildCongrats(const MenuParts& parts) {
    Ref<MainMenuManager> m = Menu(parts);
    MenuDialog d =
        MenuWidgets::Dialog("Congrats", parts.overlays, "CONGRATULATIONS", "A gift of gold for you");
    d.message->GetComponent<RectTransform>()->anchoredPosition = {0, 70};
    auto* congrats = d.root->AddComponent<CongratsPopup>();
    congrats->requiredCoins = MenuWidgets::DialogFigure(d, "GOLD", -30);
    // The slider over the header's gold number, which BuildHeader must have made already;
    // otherwise a null would be stored here.
    congrats->goldDisplay = parts.menu->goldValueSlider;
    Ref<CongratsPopup> c(congrats);
    MenuWidgets::DialogButton(d, "CLAIM", 0, 1, [m, c] {
        // The gift is given while the dialog is still open, and CLAIM is the dialog's only button.
        if (c) c->giveReward();
        if (m) m->CloseSubMenu();
    });
    Put(parts, SubMenuNames::CONGRATS_POPUP, d.root);
}

void BuildShopDialogs(const MenuParts& parts) {
    BuildUnlockConfirmation(parts);
    // Go by the texts here and not by the names: OUT_OF_CASH with OutOfCashMenu reports missing
    // gold, while OUT_OF_CASH_UPGRADE with OutOfGoldMenu reports missing cash.
    BuildShortfall<OutOfCashMenu>(parts, SubMenuNames::OUT_OF_CASH, "NOT ENOUGH GOLD", "YOUR GOLD", true);
    BuildShortfall<OutOfGoldMenu>(parts, SubMenuNames::OUT_OF_CASH_UPGRADE, "NOT ENOUGH CASH", "YOUR CASH",
                                  false);
    BuildCongrats(parts);
    BuildFreeGold(parts);
}

// The rank reached and its reward; the claim pays it and moves the rank on.
void BuildRankUp(const MenuParts& parts) {
    Ref<MainMenuManager> m = Menu(parts);
    MenuDialog d = MenuWidgets::Dialog("RankUp", parts.overlays, "RANK UP!", "You reached a new rank.");
    d.message->GetComponent<RectTransform>()->anchoredPosition = {0, 110};
    auto* rankUp = d.root->AddComponent<LevelUpMenuManager>();
    // Passed false like the cash figures, since a rank is not an amount of gold; the reward below
    // keeps the default.
    rankUp->rankText = MenuWidgets::DialogFigure(d, "NEW RANK", 20, false);
    rankUp->requiredCoins = MenuWidgets::DialogFigure(d, "REWARD", -50);
    rankUp->goldDisplay = parts.menu->goldValueSlider;
    Ref<LevelUpMenuManager> r(rankUp);
    MenuWidgets::DialogButton(d, "CLAIM", 0, 1, [m, r] {
        if (r) r->giveReward();
        if (m) m->CloseSubMenu();
    });
    Put(parts, SubMenuNames::LEVEL_UP, d.root);
}

// Takes MenuParts by non-const reference because it stores lockInfoText and lockRank there. The
// notice starts with no message, so the text has to be set before it is shown.
void BuildLockInfo(MenuParts& parts) {
    MenuDialog d = MenuWidgets::Notice("LockInfo", parts.overlays, "LOCKED", "", parts.menu);
    d.message->GetComponent<RectTransform>()->anchoredPosition = {0, 60};
    auto* rank = d.root->AddComponent<ModeInfoController>();
    // The caption, 260 wide around -60, ends at 70; the number, 120 wide around 165, starts at 105
    // and is left-aligned, so it grows away from the caption.
    UiFactory::Label("RankTitle", d.box, {UiAnchor::Centre, {-60, -60}, {260, 50}}, "YOUR RANK", 36)->color =
        MenuStyle::Muted;
    rank->currentRank = UiFactory::Label("CurrentRank", d.box, {UiAnchor::Centre, {165, -60}, {120, 50}}, "1",
                                         36, TextAnchor::MiddleLeft);
    parts.lockInfoText = d.message;
    parts.lockRank = rank;
    Put(parts, SubMenuNames::LOCK_INFO, d.root);
}

}  // namespace

// Runs after the header, whose gold slider two of the dialogs copy, and before the weapon screen,
// which the shop buttons look up only when pressed.
void MenuOverlaysBuilder::Build(MenuParts& parts) {
    BuildSettings(parts);
    BuildShopDialogs(parts);
    BuildExitDialog(parts);
    BuildLoading(parts);
    BuildRateUs(parts);
    BuildInfoPanel(parts);
    BuildLockInfo(parts);
    BuildRankUp(parts);
    for (const NoticeOverlay& n : kNotices)
        Put(parts, n.slot, MenuWidgets::Notice(n.title, parts.overlays, n.title, n.message, parts.menu).root);
}

}  // namespace stel
