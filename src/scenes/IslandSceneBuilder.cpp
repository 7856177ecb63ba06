/*
 * Puts together the island scene and hands its parts to one IslandBuildController, whose methods
 * the buttons call back. The world and camera come first, then a row of islands read from the JSON
 * catalogue, then the canvas with its controls. Each island points to the controller and to the
 * island before it, and each object in its list points back to the island. The controller's own
 * object stays inactive through all of this and is activated last, so every field has to be filled
 * before that.
 */
#include "scenes/IslandSceneBuilder.h"

#include "art/AudioClips.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PressEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleSystem.h"
#include "frontend/BlinkText.h"
#include "frontend/SelfDeactivator.h"
#include "match/scene/SceneParts.h"
#include "progression/Island.h"
#include "progression/IslandBuildController.h"
#include "progression/IslandObjectToReveal.h"
#include "progression/IslandObjectsToHide.h"
#include "scenes/IslandProps.h"
#include "scenes/UiFactory.h"

namespace stel {

namespace {

constexpr Color kSea{0.16f, 0.42f, 0.62f, 1.0f};
constexpr Color kSand{0.84f, 0.72f, 0.48f, 1.0f};
constexpr Color kPanel{0.05f, 0.08f, 0.12f, 0.85f};
constexpr float kAuthoredProgress = 5.0f;  // an object's reveal runs from here down to 1

// The sea is a single plane at the scene root, centred at x = 60. With the default spacing of 40
// that is midway between the second and third islands, so a longer row or a wider spacing may call
// for a larger or shifted plane.
void BuildWorld() {
    RenderSettings::skyTopColor = {0.3f, 0.58f, 0.9f, 1.0f};
    RenderSettings::skyHorizonColor = {0.85f, 0.92f, 0.97f, 1.0f};
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.8f, 0.88f, 0.95f, 1.0f};
    RenderSettings::fogStartDistance = 60.0f;
    RenderSettings::fogEndDistance = 260.0f;
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>()->intensity = 1.15f;
    sun->transform()->SetEulerAngles({45.0f, -35.0f, 0.0f});
    SceneParts::Part(nullptr, "Sea", PrimitiveMesh::Plane, kSea, {60.0f, 0.0f, 100.0f}, {80.0f, 1.0f, 60.0f});
}

// The object the view follows, with the camera looking down on the island it stands over.
Transform* BuildView() {
    // The camera is a child of the target, so moving the target along the row carries the camera
    // with a fixed offset and tilt. LookAt runs while the target is still where it was created;
    // from height 8.5 and 19 back, aiming at height 2 gives a downward tilt of about 19 degrees.
    GameObject* target = GameObject::Create("CameraTarget");
    GameObject* eye = SceneParts::Child(target, "Main Camera", {0.0f, 8.5f, -19.0f});
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 45.0f;
    eye->transform()->LookAt({0.0f, 2.0f, 0.0f});
    return target->transform();
}

// Turns one catalogue entry into a holder with three children: the model and two marker points.
// Defaults stand in for missing keys only; a key holding the wrong type makes the JSON library
// throw.
IslandObjectToReveal* BuildObject(Island* island, const nlohmann::json& entry, int index, float speed) {
    const std::string kind = entry.value("kind", "");
    const auto at = entry.value("position", std::vector<float>{0.0f, 0.0f});
    // The entry's position is a ground pair, x then z, with the height fixed at 0.6: [3, -2]
    // becomes (3, 0.6, -2), and a missing number counts as 0. The index keeps names distinct
    // within an island, as in Hut0 and Hut1.
    GameObject* holder =
        SceneParts::Child(island->gameObject(), kind + std::to_string(index),
                          {at.size() > 0 ? at[0] : 0.0f, 0.6f, at.size() > 1 ? at[1] : 0.0f});
    holder->transform()->SetLocalEulerAngles({0.0f, entry.value("yaw", 0.0f), 0.0f});
    GameObject* model = SceneParts::Child(holder, "Model");
    // An unknown kind only logs a warning. The object still joins the island's list, so the
    // entries after it keep their place in the build order.
    if (!IslandProps::Build(kind, model)) Debug::LogWarning("Island object of unknown kind: " + kind);
    auto* object = holder->AddComponent<IslandObjectToReveal>();
    object->objectIsland = island;
    object->progressValue = kAuthoredProgress;
    object->speed = speed;
    object->mainObject = model;
    // The markers are siblings of the model, so changing the model's own transform leaves them
    // where they are. Both lie on the holder's vertical axis, so the entry's yaw doesn't shift
    // them either.
    object->endTransform = SceneParts::Child(holder, "CoinsEnd", {0.0f, 1.5f, 0.0f})->transform();
    object->percentagePoint = SceneParts::Child(holder, "PercentagePoint", {0.0f, 4.0f, 0.0f})->transform();
    return object;
}

// Returns the islands in catalogue order, or an empty list when the catalogue fails to load; the
// rest of the scene is built all the same.
std::vector<Ref<Island>> BuildIslands(IslandBuildController* controller) {
    std::vector<Ref<Island>> islands;
    const auto catalogue = Content::Load(IslandSceneBuilder::IslandsFile);
    if (!catalogue) return islands;
    const float spacing = catalogue->value("spacing", 40.0f);
    Island* previous = nullptr;
    for (const auto& entry : catalogue->value("islands", nlohmann::json::array())) {
        // The number of islands built so far serves as the index: with spacing 40 they stand at x
        // = 0, 40, 80. The same number seeds the scenery below, so reordering the catalogue
        // changes which seed an island gets.
        const float x = spacing * static_cast<float>(islands.size());
        GameObject* root = GameObject::Create(entry.value("name", "Island"));
        root->transform()->SetPosition({x, 0.0f, 0.0f});
        auto* island = root->AddComponent<Island>();
        island->islandName = root->name;
        island->positionValueX = x;
        island->buildController = controller;
        island->previousIsland = previous;
        SceneParts::Part(root, "Sand", PrimitiveMesh::Cylinder, kSand, {0.0f, 0.0f, 0.0f},
                         {19.0f, 0.6f, 16.0f});
        GameObject* scenery = SceneParts::Child(root, "Scenery");
        IslandProps::Scenery(scenery, static_cast<int>(islands.size()));
        scenery->AddComponent<IslandObjectsToHide>();
        const float speed = entry.value("speed", 0.25f);
        int index = 0;
        // List order is catalogue order, and one speed, read from the island's entry, goes to all
        // its objects.
        for (const auto& object : entry.value("objects", nlohmann::json::array()))
            island->islandObjects.emplace_back(BuildObject(island, object, index++, speed));
        islands.emplace_back(island);
        previous = island;
    }
    return islands;
}

// The button's click callback is left empty, because building follows the press: down starts it
// and up ends it. The listeners keep a bare controller pointer, so the controller must outlive the
// button.
GameObject* HoldButton(GameObject* parent, const UiPlace& place, const std::string& caption,
                       IslandBuildController* controller) {
    Button* button = UiFactory::LabelledButton(caption, parent, place, caption, {});
    auto* press = button->gameObject()->AddComponent<PressEvents>();
    press->onDown.AddListener([controller] { controller->OnBuildDown(); });
    press->onUp.AddListener([controller] { controller->OnBuildUp(); });
    return button->gameObject();
}

// The caption doubles as the object's name, so the two MENU buttons on the canvas share one name
// and can't be told apart by it.
GameObject* TextButton(GameObject* parent, const UiPlace& place, const std::string& caption,
                       std::function<void()> fn) {
    return UiFactory::LabelledButton(caption, parent, place, caption, std::move(fn))->gameObject();
}

// Returns the cover already hidden. CLOSE deactivates it rather than destroying it, so the same
// notice can be shown again.
GameObject* Notice(GameObject* canvas, const std::string& text) {
    GameObject* cover = UiFactory::Overlay("NoVideo", canvas);
    cover->AddComponent<Image>()->color = {0, 0, 0, 0.6f};
    GameObject* box = UiFactory::Panel("Box", cover, {UiAnchor::Centre, {}, {760, 320}});
    auto* face = box->AddComponent<Image>();
    face->sprite = UiFactory::Icon("panel");
    face->color = kPanel;
    UiFactory::Label("Text", box, {UiAnchor::Centre, {0, 50}, {700, 120}}, text, 40);
    TextButton(box, {UiAnchor::Bottom, {0, 70}, {240, 80}}, "CLOSE", [cover] { cover->SetActive(false); });
    return UiFactory::Hidden(cover);
}

void BuildControls(IslandBuildController* c) {
    GameObject* canvas = UiFactory::Canvas("IslandCanvas", 5, Canvas::ScaleMode::Expand);
    c->canvasRect = canvas->GetComponent<RectTransform>();

    GameObject* goldPanel = UiFactory::Panel("Gold", canvas, {UiAnchor::TopLeft, {330, -70}, {520, 90}});
    UiFactory::Picture("BarBack", goldPanel, {UiAnchor::Centre, {30, 0}, {420, 40}}, UiFactory::Icon("bar"),
                       {0.15f, 0.15f, 0.2f, 0.9f});
    // Has the same rectangle as BarBack, so the part of the bar not yet filled shows the dark
    // back.
    c->fillImage = UiFactory::Picture("Bar", goldPanel, {UiAnchor::Centre, {30, 0}, {420, 40}},
                                      UiFactory::Icon("bar"), kUiGold);
    c->fillImage->fillMethod = Image::FillMethod::Horizontal;
    UiFactory::Picture("Coin", goldPanel, {{0.0f, 0.5f}, {20, 0}, {80, 80}}, UiFactory::Icon("coin"));
    c->goldText = UiFactory::Label("GoldText", goldPanel, {UiAnchor::Centre, {30, 0}, {420, 40}}, "0", 32);

    // Shares its centre with the BUILD button and is 60 units larger each way, leaving a 30-unit
    // rim around it.
    c->highlighterImage =
        UiFactory::Hidden(UiFactory::Picture("Highlight", canvas, {UiAnchor::Bottom, {0, 140}, {460, 190}},
                                             UiFactory::Icon("button"), {1.0f, 0.85f, 0.3f, 0.55f})
                              ->gameObject());
    c->btnBuild = HoldButton(canvas, {UiAnchor::Bottom, {0, 140}, {400, 130}}, "BUILD", c);
    // Occupies exactly the place of BUILD, hence hidden at first; showing both would stack them.
    c->btnFreeGold = UiFactory::Hidden(TextButton(canvas, {UiAnchor::Bottom, {0, 140}, {400, 130}},
                                                  "FREE GOLD", [c] { c->OnGetFreeGold(); }));
    c->btnPrev =
        TextButton(canvas, {{0.0f, 0.5f}, {110, 0}, {130, 130}}, "<", [c] { c->OnIslandSelected(-1); });
    c->btnNext =
        TextButton(canvas, {{1.0f, 0.5f}, {-110, 0}, {130, 130}}, ">", [c] { c->OnIslandSelected(1); });
    // BACK and PLAY share one place, and so do the two MENU buttons. All four are left active
    // here, so the controller has to choose which pair shows.
    c->btnExitMainMenu =
        TextButton(canvas, {UiAnchor::TopRight, {-320, -70}, {220, 90}}, "BACK", [c] { c->OnExitBtn(); });
    c->btnMainMenu =
        TextButton(canvas, {UiAnchor::TopRight, {-110, -70}, {180, 90}}, "MENU", [c] { c->OnExitBtn(); });
    c->btnExitGamePlay = TextButton(canvas, {UiAnchor::TopRight, {-320, -70}, {220, 90}}, "PLAY",
                                    [c] { c->OnExitBtnGamePlay(); });
    c->BtnMainMenuGamePlay =
        TextButton(canvas, {UiAnchor::TopRight, {-110, -70}, {180, 90}}, "MENU", [c] { c->OnExitBtn(); });

    c->islandTitle = UiFactory::Label("IslandTitle", canvas, {UiAnchor::Top, {0, -70}, {800, 90}}, "", 60);
    c->islandTitle->color = kUiGold;
    Image* notice = UiFactory::Picture("Locked", canvas, {UiAnchor::Bottom, {0, 140}, {1100, 110}},
                                       UiFactory::Icon("panel"), {0.06f, 0.08f, 0.12f, 0.9f});
    c->lockedText =
        UiFactory::Label("LockedText", notice->gameObject(), {UiAnchor::Centre, {}, {1060, 80}}, "", 44);
    c->lockedNotice = UiFactory::Hidden(notice->gameObject());
    Text* banner = UiFactory::Label("BuildComplete", canvas, {UiAnchor::Top, {0, -200}, {1000, 110}},
                                    "ISLAND COMPLETE!", 80);
    banner->color = kUiGold;
    c->BuildComplete = UiFactory::Hidden(banner->gameObject());
    Text* hint = UiFactory::Label("TutorialHand", canvas, {UiAnchor::Bottom, {0, 260}, {800, 60}},
                                  "HOLD TO BUILD", 40);
    hint->gameObject()->AddComponent<BlinkText>()->flashingText = hint;
    c->tutorialAnim = UiFactory::Hidden(hint->gameObject());

    // The label and the coin target sit at the lower-left corner with zero offset, so any offset
    // given to them later counts from that corner.
    c->percentageTex =
        UiFactory::Label("Percentage", canvas, {UiAnchor::BottomLeft, {}, {200, 70}}, "0%", 48);
    c->percentageObject = c->percentageTex->gameObject();
    c->coinTarget = UiFactory::Panel("CoinTarget", canvas, {UiAnchor::BottomLeft, {}, {10, 10}})
                        ->GetComponent<RectTransform>();

    // Placed on the coin picture of the gold panel, so coins leave from there. With no burst and a
    // rate of 14 it is a steady stream, and it waits to be started.
    GameObject* coins = UiFactory::Panel("CoinStream", goldPanel, {{0.0f, 0.5f}, {20, 0}, {10, 10}});
    auto* stream = coins->AddComponent<UIParticleSystem>();
    stream->sprite = UiFactory::Icon("coin");
    stream->burstCount = 0;
    stream->rate = 14.0f;
    stream->speed = 700.0f;
    stream->playOnEnable = false;
    c->particle3d = stream;

    GameObject* confetti = UiFactory::Panel("Confetti", canvas, {UiAnchor::Top, {0, -200}, {10, 10}});
    auto* stars = confetti->AddComponent<UIParticleSystem>();
    stars->sprite = UiFactory::Icon("star");
    stars->burstCount = 40;
    stars->lifetime = 2.0f;
    stars->speed = 600.0f;
    // Switches the object off after 2.5 seconds, later than the 2-second life of the burst's
    // stars, so they aren't cut short and the object can be activated again for the next burst.
    confetti->AddComponent<SelfDeactivator>()->timeToDeactive = 2.5f;
    c->confettiObject = UiFactory::Hidden(confetti);
    c->noVideoPopup = Notice(canvas, "No video available right now.\nTry again later.");
}

}  // namespace

void IslandSceneBuilder::Build(Scene&) {
    BuildWorld();
    GameObject* root = GameObject::Create("IslandBuildController");
    root->SetActive(false);  // wired before it wakes
    auto* controller = root->AddComponent<IslandBuildController>();
    controller->targetMain = BuildView();
    controller->islandsList = BuildIslands(controller);
    auto black = std::make_shared<Material>();
    black->color = {0.08f, 0.08f, 0.1f, 1.0f};
    controller->blackMaterial = black;
    controller->bgAnimator = root->AddComponent<Animator>();
    controller->audioSource = root->AddComponent<AudioSource>();
    controller->audioSource->clip = AudioClips::Get("pop");
    // Set before the root is activated, otherwise the clip could sound as the scene opens.
    controller->audioSource->playOnAwake = false;
    BuildControls(controller);
    // Must stay last: anything the controller reads on waking has to be assigned above.
    root->SetActive(true);
}

}  // namespace stel
