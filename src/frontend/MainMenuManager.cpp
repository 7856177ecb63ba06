/*
 * Drives the main menu scene: which menu and overlay are on screen, what the back key does, the
 * header's figures, and the ways into a match. Menus form a stack that showMenu pushes and
 * handleBackMenu pops, while overlays lie above it, one at a time, and are not stacked. On arrival
 * OnEnable and Start act on the one-time requests left in MainMenuRequests. The header is filled
 * by RefreshData and then kept level with the profile in LateUpdate. Match routes set up the lobby
 * panel's fields first and then call its button handler.
 */
#include "frontend/MainMenuManager.h"

#include <algorithm>
#include <utility>

#include "ads/AdsManager.h"
#include "analytics/LumenAnalyticsScript.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/render/Material.h"
#include "engine/tween/GlideTween.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "frontend/CharacterSlectionMenuManager.h"
#include "frontend/MenuChat.h"
#include "frontend/MenuLobby.h"
#include "frontend/MessageDialogInfo.h"
#include "frontend/OutOfCashMenu.h"
#include "frontend/SlidingNumber.h"
#include "frontend/SocialManager.h"
#include "frontend/TextureSprite.h"
#include "frontend/WeaponRecord.h"
#include "match/GamePlayController.h"
#include "match/MConstants.h"
#include "match/MatchSetup.h"
#include "match/MultiPlayerGame.h"
#include "profile/CountriesFlags.h"
#include "profile/PlayerDataController.h"
#include "profile/RivalsCountryController.h"
#include "profile/SoundSetting.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel {

namespace {
// Below this gold the free-coins button is animated, from it upwards the upgrade button: 999 picks
// the first, 1000 the second.
constexpr int kAttentionGold = 1000;

// Null while there is no profile store, so callers test the result before reading it.
PlayerDataSerializeable* Profile() {
    return PlayerDataController::Instance ? &PlayerDataController::Instance->playerData : nullptr;
}

void Report(const std::string& name, const AnalyticsParams& params = {}) {
    if (LumenAnalyticsScript::instance) LumenAnalyticsScript::instance->AddLumenEvent(name, params);
}

// Null for an index outside the list. A slot inside the list may still hold an empty reference,
// which showSubMenu tests separately.
Ref<GameObject>* Slot(std::vector<Ref<GameObject>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[index] : nullptr;
}

void SetSlotActive(std::vector<Ref<GameObject>>& list, int index, bool active) {
    if (Ref<GameObject>* slot = Slot(list, index)) SetActiveIfAlive(*slot, active);
}

// An attention animation runs while the condition holds and rests at its start otherwise.
void Animate(const Ref<GlideTween>& tween, bool on) {
    if (!tween) return;
    // RefreshData calls this repeatedly; returning when nothing changed leaves a running animation
    // undisturbed.
    if (on == tween->enabled()) return;
    tween->SetEnabled(on);
    if (!on) {
        tween->Stop();
        // Stopping can leave the button partway through its pulse, so its scale is put back to
        // normal.
        tween->transform()->SetLocalScale(Vector3::one());
    }
}

// Runs from LateUpdate, so the label is written only when its text differs.
void ShowFigure(const Ref<Text>& label, int64_t value) {
    const std::string shown = std::to_string(value);
    if (label && label->text != shown) label->text = shown;
}

}  // namespace

void MainMenuManager::Awake() {
    Instance = this;
    GamePlayController::instance = nullptr;  // no match state leaks into the menu
}

void MainMenuManager::OnDestroy() {
    // Cleared only while it still points here, so a menu that has since registered itself is not
    // lost.
    if (Instance.get() == this) Instance = nullptr;
}

// The stack is emptied before the main menu is pushed, which makes that menu the bottom entry the
// back key ends on. Later requests are laid over it: a return to the multiplayer levels leaves
// main menu, mode menu and level selection on the stack, so going back passes through each.
void MainMenuManager::OnEnable() {
    RefreshData();
    menusStack.clear();
    showMenu(MenuNames::MAIN_MENU);
    if (PlayerDataSerializeable* p = Profile()) ToggleSound(p->isSoundOn);
    if (MainMenuRequests::isGoToGrage) {
        // Requests are cleared as they are taken, so the next visit to the menu does not repeat
        // them. The multiplayer one is looked at only inside this branch.
        MainMenuRequests::isGoToGrage = false;
        showMenu(MenuNames::MODE_SELCT_MENU);
        if (MainMenuRequests::isGoToGarageMulti) {
            MainMenuRequests::isGoToGarageMulti = false;
            showMenu(MenuNames::MT_LEVEL_SELECTION);
        }
    }
    if (MainMenuRequests::isRankUp) {
        MainMenuRequests::isRankUp = false;
        showSubMenu(SubMenuNames::LEVEL_UP);
    }
    if (std::exchange(MainMenuRequests::isGoToLeaderboard, false)) ShowLeaderBoard();
    if (!MainMenuRequests::notice.empty()) {
        if (infoDialoge) infoDialoge->ShowMessage(MainMenuRequests::notice, true);
        MainMenuRequests::notice.clear();
    }
    isLeaveEnable = true;
    if (PlayerDataSerializeable* p = Profile(); p && goldValueSlider)
        goldValueSlider->SetDefault(p->PlayerGold);
    MConstants::isGamePlay = false;
}

void MainMenuManager::Start() {
    if (AdsManager::instance) {
        AdsManager::instance->setPosition(true);
        AdsManager::instance->RequestBanner();
    }
    SetActiveIfAlive(warninMsg, AdsManager::instance && AdsManager::instance->testMode);
    // The carousel is put on the equipped rifle before ShowUnlockedGun, which may open the weapon
    // screen over it.
    if (characterSlection) characterSlection->EnableCharacterOnStart();
    ShowUnlockedGun();
    PlayerDataSerializeable* p = Profile();
    // The name prompt is for a profile still called "Player", and clearing isShowName keeps it
    // from coming back on a later visit.
    if (p && p->playerName == "Player" && MConstants::isShowName) {
        MConstants::isShowName = false;
        ShowNameMenuLater();
    }
    ConnectChat();
}

// Does nothing for a guest. Start calls it for a profile already logged in, and FaceBookManager
// calls it again once a sign-in completes.
void MainMenuManager::ConnectChat() {
    if (ChatManager && ProfileChats()) ChatManager->Connect();
}

bool MainMenuManager::ProfileChats() {
    const PlayerDataSerializeable* p = Profile();
    return p && p->isLogedInWithFB;
}

void MainMenuManager::DisconnectChat() {
    if (ChatManager && ProfileChats()) ChatManager->DisconnectChat();
}

// An open drop-down list is closed by the back key before anything else.
void MainMenuManager::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (Dropdown* list = EventSystem::current().openDropdown())
        list->Hide();
    else
        handleBackMenu();
}

// A slide already on its way to the gold (a purchase's) goes on; otherwise the figure is set at once.
void MainMenuManager::ShowGoldAtOnce(int gold) {
    // Compares the slide's target, not the number on screen. After a purchase from 500 down to 400
    // the target is already 400, so the figure keeps sliding instead of jumping.
    if (goldValueSlider && static_cast<int>(goldValueSlider->desiredNumber) == gold) return;
    if (goldValueSlider) goldValueSlider->SetDefault(static_cast<float>(gold));
    SetTextIfAlive(PlayerGoldText, std::to_string(gold));
}

// Picks up gold, cash and rank changed anywhere else, without the code that changed them having to
// call RefreshData.
void MainMenuManager::LateUpdate() {
    const PlayerDataSerializeable* p = Profile();
    if (!p) return;
    if (goldValueSlider) {
        // Tested against the target, so a slide is started once for each change and not again on
        // every frame while it runs.
        if (static_cast<int64_t>(goldValueSlider->desiredNumber) != p->PlayerGold)
            goldValueSlider->SetNumber(static_cast<float>(p->PlayerGold));
    } else {
        ShowFigure(PlayerGoldText, p->PlayerGold);
    }
    ShowFigure(PlayerCashText, p->PlayerCash);
    ShowFigure(PlayerRankText, p->Rank);
}

void MainMenuManager::ShowNameMenuLater() {
    Invoke("ShowNameMenu", 0.1f, [this] {
        if (multiLobbyPanel) multiLobbyPanel->showNameMenu();
    });
}

void MainMenuManager::showMenu(MenuNames m) {
    previousMenuName = currentMenuName;
    // The old menu is hidden before the new one is shown, so showing the current menu again leaves
    // it visible.
    SetSlotActive(menusList, Index(currentMenuName), false);
    SetSlotActive(menusList, Index(m), true);
    menusStack.push_back(m);
    currentMenuName = m;
}

// An empty slot of the list opens nothing, so the overlay on screen stays.
void MainMenuManager::showSubMenu(SubMenuNames s) {
    Ref<GameObject>* slot = Slot(subMenusList, Index(s));
    if (!slot || !*slot) return;
    // Hiding every overlay first keeps at most one of them on screen.
    for (Ref<GameObject>& overlay : subMenusList)
        SetActiveIfAlive(overlay, false);
    isSubMenuVisible = true;
    currentSubMenu = s;
    SetActiveIfAlive(*slot, true);
}

void MainMenuManager::CloseSubMenu() {
    isSubMenuVisible = false;
    SetSlotActive(subMenusList, Index(currentSubMenu), false);
}

// Closes one layer per press, from the top down: a screen in screensAbove, then the overlay, then
// the top menu. With one menu left it asks about leaving the game instead of popping, so the stack
// is not emptied here.
void MainMenuManager::handleBackMenu() {
    for (auto& screen : screensAbove) {
        if (screen && screen->activeSelf()) {
            screen->SetActive(false);
            return;
        }
    }
    if (isSubMenuVisible) {
        CloseSubMenu();
        return;
    }
    if (menusStack.size() <= 1) {
        showSubMenu(SubMenuNames::EXIT_DIALOG);
        return;
    }
    // With main menu, mode menu and level selection stacked, this pops the last and shows the mode
    // menu. showMenu is not used, as it would push the entry again. Hiding top before showing
    // below also works when both are the same menu.
    const MenuNames below = menusStack[menusStack.size() - 2], top = menusStack.back();
    menusStack.pop_back();
    currentMenuName = previousMenuName = below;
    SetSlotActive(menusList, Index(top), false);
    SetSlotActive(menusList, Index(below), true);
}

// Modes 1 and 3 go online, as a quick match and without one; 2 and 4 go offline to the same scene
// and differ in the CurrentMode they store. Other ids are ignored.
void MainMenuManager::SelectMode(int id) {
    switch (id) {
        case 1:
            MultiPlayerGame::isTimeTrial = false;
            StartOnlineRoute(true);
            break;
        case 2:
            StartOfflineRoute(2, SceneNames::Match);
            break;
        case 3:
            StartOnlineRoute(false);
            break;
        case 4:
            StartOfflineRoute(4, SceneNames::Match);
            break;
        default:
            break;
    }
}

// Once the carousel holds the equipped rifle, so the granted one is turned to over it. A rank-up shown
// on arrival keeps its place; the weapon screen is still opened.
void MainMenuManager::ShowUnlockedGun() {
    if (!MainMenuRequests::isGunUnlocked) return;
    MainMenuRequests::isGunUnlocked = false;
    showMenu(MenuNames::WEAPON_MENU);
    if (!isSubMenuVisible) showSubMenu(SubMenuNames::GUN_UNLOCKED);
}

void MainMenuManager::StartOfflineMatchIn(const std::string& scene) {
    StartOfflineRoute(2, scene);
}

void MainMenuManager::StartOfflineRoute(int profileMode, const std::string& scene) {
    if (PlayerDataSerializeable* p = Profile()) p->CurrentMode = profileMode;
    if (!multiLobbyPanel) return;
    // The panel's fields are filled before its handler is called, so the handler runs with this
    // route's scene and not an earlier one.
    multiLobbyPanel->isQuickMatch = true;
    multiLobbyPanel->levelsToLoad = scene;
    isLeaveEnable = false;
    multiLobbyPanel->OnOffLineButtonClicked();
}

// Returns true when the route must stop, having already shown the no-internet overlay, so callers
// just return.
bool MainMenuManager::RefuseWithoutNetwork() {
    if (Application::internetReachability() != NetworkReachability::NotReachable) return false;
    showSubMenu(SubMenuNames::NO_INTERNET);
    return true;
}

void MainMenuManager::OpenRanges() {
    const PlayerDataSerializeable* p = Profile();
    // Levels start at 1: a stored 0, or no profile at all, opens the ladder at level 1.
    MatchSetup::For(MatchKind::Ladder, p ? std::max(1, p->currentSelectLevel) : 1).Apply();
    showMenu(MenuNames::ENVIORNMENT_SELECTION);
}

void MainMenuManager::OpenOnlineChoice() {
    if (!RefuseWithoutNetwork()) showMenu(MenuNames::MULTI_SELECTION);
}

void MainMenuManager::CreateOnlineRoom() {
    // The network is tested first, so the player gets the overlay even when there is no lobby
    // panel.
    if (RefuseWithoutNetwork() || !multiLobbyPanel) return;
    isLeaveEnable = false;
    multiLobbyPanel->ShowCreateRoom();
}

void MainMenuManager::OpenRoomList() {
    if (RefuseWithoutNetwork() || !multiLobbyPanel) return;
    isLeaveEnable = false;
    multiLobbyPanel->isQuickMatch = false;
    multiLobbyPanel->OnRoomListButtonClicked();
}

void MainMenuManager::StartOnlineRoute(bool quickMatch) {
    if (RefuseWithoutNetwork()) return;
    isLeaveEnable = false;
    if (multiLobbyPanel) {
        multiLobbyPanel->isQuickMatch = quickMatch;
        multiLobbyPanel->OnLoginButtonClicked();
    }
    Report("GameMode", {{"Mode", "MultiPlayerRace"}});
}

// Refills the whole header from the profile. Call it after a purchase has moved the gold slider,
// since ShowGoldAtOnce leaves alone a slide that already ends at the new amount.
void MainMenuManager::RefreshData() {
    PlayerDataSerializeable* p = Profile();
    if (!p) return;
    ShowGoldAtOnce(p->PlayerGold);
    SetTextIfAlive(PlayerCashText, std::to_string(p->PlayerCash));
    SetTextIfAlive(PlayerRankText, std::to_string(p->Rank));
    SetTextIfAlive(PlayerNitrosText, std::to_string(p->NitrosCount));
    SetPlainTextIfAlive(playerName, Utf8::Upper(p->playerName));
    ShowHeaderPicture();
    Animate(freeCoinsBtn, p->PlayerGold < kAttentionGold);
    Animate(UpgradeBtn, p->PlayerGold >= kAttentionGold);
    if (flagImage) flagImage->sprite = CountriesFlags::LoadFlagSprite(p->countryCode);
}

// A saved picture comes before the chosen avatar. If the file exists but gives no texture, the
// code falls through to the avatar, and an avatar number outside the list leaves the present
// picture in place.
void MainMenuManager::ShowHeaderPicture() {
    PlayerDataController* store = PlayerDataController::Instance.get();
    if (!profilePic || !store) return;
    if (profilePicObject && store->isProfilePicExist()) {
        if (std::unique_ptr<Texture2D> picture = store->LoadTextureFromFile()) {
            // The loaded texture is owned by this method until it is moved into a shared pointer
            // for the sprite, so it must not be used through picture afterwards.
            profilePic->sprite = TextureSprite::From(std::shared_ptr<const Texture2D>(std::move(picture)));
            profilePicObject->SetActive(true);
            return;
        }
    }
    const int avatar = store->playerData.playerAwatarId;
    if (avatar >= 0 && avatar < static_cast<int>(store->playerAwaterList.size()))
        profilePic->sprite = TextureSprite::From(store->playerAwaterList[avatar]);
}

void MainMenuManager::SetCountryCode() {
    CountriesFlags::GetLocation(
        this, [this](const std::optional<LocationData>& location, bool isNetworkError) {
            // Looked up inside the callback, so a store that has gone by the time of the reply is
            // noticed. The location is tested here too, before it is read.
            PlayerDataController* store = PlayerDataController::Instance.get();
            if (isNetworkError || !location || !store) {
                Debug::Log("You must be connected to internet");
                return;
            }
            store->playerData.countryCode = location->countryCode;
            store->Save();
            Debug::Log("CountryCode: " + location->countryCode);
            if (RivalsCountryController::Instance)
                RivalsCountryController::Instance->SetRivalCountry(location->countryCode);
            if (flagImage) flagImage->sprite = CountriesFlags::LoadFlagSprite(location->countryCode);
            if (flagMaterial) flagMaterial->mainTexture = CountriesFlags::LoadFlag(location->countryCode);
        });
}

// Applies the graphics quality along with the sound: level 5 for a high-quality profile, 0
// otherwise or without a profile.
void MainMenuManager::ToggleSound(bool on) {
    SoundSetting::Apply(on);
    const PlayerDataSerializeable* p = Profile();
    QualitySettings::SetQualityLevel(p && p->isHighQuality ? 5 : 0, true);
}

void MainMenuManager::openGameModesMenu() {
    PlayerDataSerializeable* p = Profile();
    // Weapon numbers are 1-based, so 3 reads index 2; without a profile, -1 fails the range test
    // and the mode menu opens.
    const int selected = p ? p->CurrentSelectedCharacter - 1 : -1;
    if (p && selected >= 0 && selected < static_cast<int>(p->PlayersList.size()) &&
        p->PlayersList[selected].isLocked) {
        openCarUnlockPopup();
        return;
    }
    showMenu(MenuNames::MODE_SELCT_MENU);
}

void MainMenuManager::openCarUnlockPopup() {
    PlayerDataSerializeable* p = Profile();
    const int toBuy = p ? p->CurrentSelectedCharacterToBuy - 1 : -1;
    if (!p || toBuy < 0 || toBuy >= static_cast<int>(p->PlayersList.size())) return;
    // Gold equal to the price is enough. When it is short, isCarBuy is set before the overlay is
    // activated, so the overlay can tell a purchase from an upgrade.
    if (p->PlayerGold >= p->PlayersList[toBuy].UnlockPrice)
        showSubMenu(SubMenuNames::CAR_UNLOCK_POPUP);
    else {
        OutOfCashMenu::isCarBuy = true;
        showSubMenu(SubMenuNames::OUT_OF_CASH);
    }
}

// Unlike a purchase this has no confirming popup: with enough gold the equipped rifle is upgraded
// straight away.
void MainMenuManager::openCarUpGradePopup() {
    PlayerDataSerializeable* p = Profile();
    const SCPlayerDataContainer* equipped = p ? WeaponRecord::ById(*p, p->CurrentSelectedCharacter) : nullptr;
    if (!equipped) return;
    if (p->PlayerGold < equipped->UpgradePrice) {
        OutOfCashMenu::isCarBuy = false;
        showSubMenu(SubMenuNames::OUT_OF_CASH);
    } else if (characterSlection) {
        characterSlection->upgrade();
    }
}

void MainMenuManager::ShowRewardedAddForNitros() {
    if (!AdsManager::instance) return showSubMenu(SubMenuNames::NO_VIDEO_POPUP);
    AdsManager::Resetbool();
    // Set after Resetbool, so the reset does not undo it, and before the ad is shown.
    AdsManager::isAddNitros = true;
    AdsManager::instance->ShowRewardedAdd();
}

void MainMenuManager::RateUs() {
    Application::OpenURL(Settings::GetString("storeLink"));
}

void MainMenuManager::MoreGames() {
    Application::OpenURL(Settings::GetString("developerPageLink"));
    Report("More Games");
}

void MainMenuManager::youtubeSub() {
    Application::OpenURL(Settings::GetString("videoChannelLink"));
    Report("Youtube");
}

void MainMenuManager::FB() {
    Application::OpenURL(Settings::GetString("socialPageLink"));
}

void MainMenuManager::ShareGame() {
    ShareRequest request;
    request.subject = subject;
    request.text = body + Settings::GetString("storeLink");
    // The result only picks the message: true says the link was copied, false that sharing is not
    // available.
    const bool copied = Application::Share(request);
    if (infoDialoge)
        infoDialoge->ShowMessage(copied ? "Link copied to the clipboard" : "Sharing is not available here",
                                 true);
}

void MainMenuManager::ShowLeaderBoard() {
    if (SocialManager::instance) SocialManager::instance->OnShowLeaderBoard();
}

void MainMenuManager::FbCommingSoon() {
    if (infoDialoge) infoDialoge->ShowMessage("Comming Soon...", true);
}

void MainMenuManager::ExitGame() {
    Application::Quit();
}

}  // namespace stel
