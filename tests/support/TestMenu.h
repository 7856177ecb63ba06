#pragma once
// A main menu controller with an empty object in every panel and overlay slot, and a lobby that counts
// the match starts asked of it, for screens that open overlays and start matches through the menu.
#include <string>

#include "engine/core/GameObject.h"
#include "frontend/MainMenuManager.h"
#include "frontend/MenuLobby.h"

namespace stel::testing {

class RecordingLobby : public MenuLobby {
public:
    int offline = 0, login = 0, createRoom = 0, roomList = 0;
    void OnOffLineButtonClicked() override { ++offline; }
    void OnLoginButtonClicked() override { ++login; }
    void ShowCreateRoom() override { ++createRoom; }
    void OnRoomListButtonClicked() override { ++roomList; }
    void showNameMenu() override {}
};

inline GameObject* HiddenObject(const std::string& name) {
    GameObject* obj = GameObject::Create(name);
    obj->SetActive(false);
    return obj;
}

// The controller stays inactive: its panels and overlays are switched by direct calls.
inline MainMenuManager* MakeMenu(RecordingLobby** lobby = nullptr) {
    GameObject* obj = HiddenObject("MainMenuManager");
    auto* menu = obj->AddComponent<MainMenuManager>();
    for (int i = 0; i < kMenuCount; ++i)
        menu->menusList.push_back(HiddenObject("Panel" + std::to_string(i)));
    for (int i = 0; i < kSubMenuCount; ++i)
        menu->subMenusList.push_back(HiddenObject("Overlay" + std::to_string(i)));
    auto* recording = GameObject::Create("Lobby")->AddComponent<RecordingLobby>();
    menu->multiLobbyPanel = recording;
    if (lobby) *lobby = recording;
    return menu;
}

inline bool IsOpen(MainMenuManager* menu, SubMenuNames s) {
    return menu->isSubMenuVisible && menu->currentSubMenu == s && menu->subMenusList[Index(s)]->activeSelf();
}

}  // namespace stel::testing
