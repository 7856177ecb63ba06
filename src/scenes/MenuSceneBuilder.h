#pragma once
// Builds the menu scene "UIScene": the backdrop, the header with the player's figures, every panel of
// MenuNames and every overlay of SubMenuNames, wired to the scene's MainMenuManager.
namespace stel {

class GameObject;
class FaceBookManager;
class MainMenuManager;
class Scene;
class ModeInfoController;
class RifleStand;
class Text;

class MenuSceneBuilder {
public:
    static void Build(Scene& scene);
};

// The pieces each part of the menu is built into.
struct MenuParts {
    GameObject* canvas = nullptr;
    GameObject* panels = nullptr;    // under the header
    GameObject* overlays = nullptr;  // over everything
    MainMenuManager* menu = nullptr;
    FaceBookManager* account = nullptr;  // the account state and the settings' sign-in
    Text* lockInfoText = nullptr;        // the lock overlay's message, filled by the lock pressed
    RifleStand* rifleStand = nullptr;    // where the screens show the rifles, each adding its slot
    ModeInfoController* lockRank = nullptr;
};

// The mode screen, the level grid and the versus strip.
class ModeScreensBuilder {
public:
    static void Build(const MenuParts& parts);
};

// The weapon screen: the rifle carousel with its figures and actions, and the rifle models it shows.
class WeaponScreenBuilder {
public:
    static void Build(const MenuParts& parts);
};

// The environment screen with its four cards, and the price confirmation and shortfall of a range.
class EnvironmentScreenBuilder {
public:
    static void Build(const MenuParts& parts);
};

// Every overlay of the menu in its slot.
class MenuOverlaysBuilder {
public:
    static void Build(MenuParts& parts);
};

}  // namespace stel
