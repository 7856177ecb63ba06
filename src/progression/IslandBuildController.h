#pragma once
// The island scene: the player holds the build button and gold drains into the current object of the
// island on view, which reveals itself until it is built; built islands move the view on to the next.
// The gold spent here is a working copy, written back to the profile as objects complete and when the
// player leaves or the program stops.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

namespace stel {

class Animator;
class AudioSource;
class GameObject;
class Image;
class Island;
class IslandObjectToReveal;
class Material;
class RectTransform;
class Text;
class Transform;
class UIParticleSystem;

class IslandBuildController : public MonoBehaviour {
public:
    static inline Ref<IslandBuildController> Instance;
    static inline float OverAllSpeedFactor = 0.75f;
    static constexpr float kGoldWithoutProfile = 1000000.0f;

    std::vector<Ref<Island>> islandsList;
    Ref<Island> currentIsland;
    int currentItem = 0;
    float goldAmmount = 0.0f;
    float lastGold = 0.0f;
    float decrementRate = 10.0f;
    int freeGoldToAd = 500;
    bool isDown = false;
    bool consumeCoins = false;
    bool isStart = true;
    float speed = 1.0f;
    Ref<Transform> targetMain;
    Ref<UIParticleSystem> particle3d;
    Ref<Image> fillImage;
    Ref<Text> goldText;
    Ref<Text> percentageTex;
    Ref<GameObject> percentageObject;
    Ref<GameObject> btnBuild, btnFreeGold, BuildComplete, highlighterImage, noVideoPopup, confettiObject,
        tutorialAnim;
    Ref<GameObject> btnNext, btnPrev;
    Ref<Text> islandTitle;  // the island on show
    // On an island that waits for the one before it: what opens it.
    Ref<GameObject> lockedNotice;
    Ref<Text> lockedText;
    Ref<GameObject> btnExitMainMenu, btnMainMenu, btnExitGamePlay, BtnMainMenuGamePlay;
    std::shared_ptr<Material> blackMaterial;
    Ref<Animator> bgAnimator;
    Ref<AudioSource> audioSource;
    Ref<RectTransform> canvasRect;
    Ref<RectTransform> coinTarget;  // where the current object's endTransform shows on the screen

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

    void FindIsland();
    void OnBuildDown();
    void OnBuildUp();
    void OnIslandSelected(int next);
    void OnGetFreeGold();
    // The free gold's video was watched to its end.
    void OnFreeGoldWatched();
    void OnExitBtn();
    void OnExitBtnGamePlay();
    void OnReset();

    // Called by the islands and their objects.
    void SetCurrentObject(Island* pIsland, bool isOnStart);
    void OnCurrentIslandSellected();
    void OnIslandCompleted();
    void OnObjectBuilt();
    void ShowPercentage(const IslandObjectToReveal& object);
    void SetStopVyWait();
    // Writes the gold left in the scene into the profile and saves it.
    void KeepGold();

private:
    void ShowGold();
    void ConsumeCoins(float dt);
    void MoveTo(float x);
    void PlacePercentageLabel();
    void PlaceOver(RectTransform* mark, const Transform* world);
    void Leave(int sceneIndex);
    void KeepProgressAndGold();

    bool moving_ = false;
    Vector3 moveFrom_;
    float moveTo_ = 0.0f;
    float moveTime_ = 0.0f;
};

}  // namespace stel
