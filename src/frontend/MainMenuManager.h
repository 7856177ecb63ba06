#pragma once
// The menu scene's one controller: owns every panel (by MenuNames) and overlay (by SubMenuNames), keeps
// the back stack of panels, fills the header from the profile, starts the play routes through the lobby
// panel and carries the handlers of the menu's buttons. Each time it is enabled it reads and clears the
// one-shot requests of MainMenuRequests.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "frontend/MenuNames.h"

namespace stel {

class CharacterSlectionMenuManager;
class Text;
class Image;
class GlideTween;
class Material;
class MenuChat;
class MenuLobby;
class MessageDialogInfo;
class SlidingNumber;

class MainMenuManager : public MonoBehaviour {
public:
    static inline Ref<MainMenuManager> Instance;

    Ref<Text> PlayerGoldText, PlayerCashText, PlayerRankText, PlayerNitrosText, playerName;
    MenuNames currentMenuName = MenuNames::MAIN_MENU;
    MenuNames previousMenuName = MenuNames::MAIN_MENU;
    SubMenuNames currentSubMenu = SubMenuNames::SETTING_MENU;
    std::vector<Ref<GameObject>> menusList;
    std::vector<Ref<GameObject>> subMenusList;  // entries may be empty
    std::vector<MenuNames> menusStack;
    // Screens shown over the panels outside the back stack (missions); the back key closes an open one
    // before anything else.
    std::vector<Ref<GameObject>> screensAbove;
    bool isSubMenuVisible = false;
    bool isLeaveEnable = true;
    Ref<MessageDialogInfo> infoDialoge;
    Ref<MenuLobby> multiLobbyPanel;
    Ref<MenuChat> ChatManager;
    Ref<CharacterSlectionMenuManager> characterSlection;
    Ref<Image> profilePic;
    Ref<GameObject> profilePicObject;
    Ref<Image> flagImage;
    std::shared_ptr<Material> flagMaterial;  // the 3D flag of the player's country
    Ref<SlidingNumber> goldValueSlider;
    Ref<GlideTween> freeCoinsBtn, UpgradeBtn;
    Ref<GameObject> warninMsg;  // shown while the adverts are test adverts
    std::string subject = "Vantor Games Studio";
    std::string body = "Free Download Stelmark Game from Google Play Store. ";

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    // The back key steps back like the screens' back buttons, closing an open list first.
    void Update() override;
    // Gold, cash and rank change wherever the game pays or charges (claims, rewards, purchases, rank
    // ups); the header follows the profile, the gold sliding to its new value.
    void LateUpdate() override;

    void showMenu(MenuNames m);
    void showSubMenu(SubMenuNames s);
    void CloseSubMenu();
    void handleBackMenu();
    // Play route 1..4: online quick match, offline match, online room browser, offline rush.
    void SelectMode(int id);
    // The mode screen's "ONLINE": the choice of quick match, rooms or a new room; with no network,
    // the no-internet overlay.
    void OpenOnlineChoice();
    // The range screen from the start or the mode screen, where no ladder was chosen: the match a
    // range starts is then the rifle ladder at the player's selected level.
    void OpenRanges();
    // The online choice's "CREATE ROOM".
    void CreateOnlineRoom();
    // The mode screen's "ROOMS": the list of open rooms, connecting first.
    void OpenRoomList();
    // Play route 2 in the scene given (an environment's) instead of the plain match scene.
    void StartOfflineMatchIn(const std::string& scene);
    void RefreshData();
    // Looks the country up by the device's network location; the answer comes on a later frame.
    void SetCountryCode();
    void ToggleSound(bool on);
    // Joins the chat, for a profile that chats: when the menu starts and once the player signs in.
    void ConnectChat();
    // Leaves the chat when a match starts or the player logs out, for a profile that chats.
    void DisconnectChat();

    void StartMenuDrive() { showMenu(MenuNames::MODE_SELCT_MENU); }
    void OpenWeapon() { showMenu(MenuNames::WEAPON_MENU); }
    void BackToStartMenu() { showMenu(MenuNames::MAIN_MENU); }
    void openGameModesMenu();
    void openCarUnlockPopup();
    void openCarUpGradePopup();
    void openSettings() { showSubMenu(SubMenuNames::SETTING_MENU); }
    void AdNitros() { showSubMenu(SubMenuNames::NITROS); }
    void ShowRewardedAddForNitros();
    void RateUs();
    void MoreGames();
    void youtubeSub();
    void FB();
    void ShareGame();
    void ShowLeaderBoard();
    void FbCommingSoon();
    void ExitGame();

private:
    void StartOfflineRoute(int profileMode, const std::string& scene);
    void StartOnlineRoute(bool quickMatch);
    // True, with the no-internet overlay shown, when the device has no network.
    bool RefuseWithoutNetwork();
    void ShowHeaderPicture();
    void ShowGoldAtOnce(int gold);
    void ShowNameMenuLater();
    // The chat belongs to profiles signed in to their account.
    static bool ProfileChats();
    void ShowUnlockedGun();
};

}  // namespace stel
