#pragma once
// The weapon screen: a carousel over the profile's rifles (weapon numbers are 1-based list positions)
// that buys a locked rifle, upgrades the equipped one and equips the one shown. Everything that lasts is
// in the profile; the carousel state lives while the screen exists.
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace stel {

class Image;
class MainMenuManager;
class SlidingNumber;
class Text;
struct PlayerDataSerializeable;
struct SCPlayerDataContainer;

class CharacterSlectionMenuManager : public MonoBehaviour {
public:
    static constexpr int minCars = 1;
    // How far a model slides in when the carousel steps, and how long it takes.
    static constexpr float StepDistance = 1.2f;
    static constexpr float StepTime = 0.3f;

    std::vector<Ref<GameObject>> GarageCars;  // one rifle model per weapon, in profile order
    Ref<MainMenuManager> menuManger;
    Ref<GameObject> carLock;
    Ref<GameObject> BuyButton, UpgradeButton, FullyUpgradedButton, selectBtn, selectedBtn;
    Ref<Text> BuyPrice, UpgradePrice;
    Ref<Text> rifleName;  // the shown rifle's name
    Ref<SlidingNumber> rangeSlidingNumber, powerSlidingNumber;
    Ref<Image> rangeImage, zoomImage;
    std::vector<int> ZoomFOVLists;  // field of view of each zoom step, by ZoomIndex
    int currentCharacter = 1;
    int previousCar = 1;
    int maxCars = 10;
    PlayerDataSerializeable* playerData = nullptr;
    int rangeValue = 0;
    float zoomValue = 0.0f;
    bool isUpgrade = false;
    bool isMoveAble = true, move = false, isReset = false;

    void OnEnable() override;
    void OnDisable() override;
    // The arrow keys step the carousel; the shown model slides in, then turns slowly.
    void Update() override;

    void EnableCharacterOnStart();
    void loadNextCar();
    void loadPreviousCar();
    // Turns the carousel to weapon `number` (1-based); a number outside the list is ignored.
    void ShowCar(int number);
    void OnSelected();
    void upgrade();
    void Unlock();
    void refreshContent();
    void ShowRewardedAdd();
    void showAd();
    void showRateUs();
    void makeMoveAble() { isMoveAble = true; }

    // The field of view of a zoom step; a step past the list logs and keeps the last one.
    int ZoomFov(int zoomIndex) const;
    // The zoom bar's fill for a field of view, and the zoom figure beside it: the fill in hundredths,
    // so the figure grows with the bar as the field of view narrows.
    static float ZoomFill(int fieldOfView);
    static int ZoomFigure(int fieldOfView);
    // The match rank a weapon's Health gives: Health / 150, and 1 below 500.
    static int RankFromHealth(float health);

private:
    SCPlayerDataContainer* Weapon(int number) const;
    void Step(int next, float side);
    void ShowOnly(int number);
    void ShowButtons(const SCPlayerDataContainer& shown, bool equipped);
    void ShowFigures(const SCPlayerDataContainer& shown);
    void UpdateRank();
    // Charges gold through the profile store and slides the header's gold figure along.
    void Spend(int price, const char* reason);
    void SaveAndRefresh();

    float stepClock_ = 0.0f;
    float stepSide_ = 1.0f;
};

}  // namespace stel
