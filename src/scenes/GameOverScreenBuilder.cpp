/*
 * Assembles the results screen as a tree of UI objects and stores each part the match must reach
 * later in the fields of one GameOverMenuManager. Build makes the manager first, because the
 * helpers write into it and the buttons call back to it. Single-player and two-shooter results are
 * two layouts inside one frame of fixed shape, while the gold counter, the pop-ups and the
 * advertisement label hang from the root beside that frame. Almost everything starts hidden, and
 * the screen comes to life when other code switches the stored objects on. Objects made later draw
 * over earlier ones, so the order of the calls is also the order of the layers.
 */
#include "scenes/GameOverScreenBuilder.h"

#include "art/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Content.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Text.h"
#include "frontend/GunUnlocked.h"
#include "frontend/NoIncreamentor.h"
#include "frontend/SelfDeactivator.h"
#include "frontend/SocialManager.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/GameOverUIController.h"
#include "match_ui/RewardMeterSweep.h"
#include "match_ui/ScGoRewardHandler.h"
#include "progression/SCIslandUIController.h"
#include "progression/SCMissionManager.h"
#include "replay/ReplayCodec.h"
#include "replay/ReplayRecorder.h"
#include "replay/SaveReplayButton.h"
#include "scenes/UiFactory.h"
#include "util/GameNames.h"
#include "util/MainMenuRequests.h"

namespace stel {

namespace {

// The same tint as the solid colour below, but with alpha 0.85, so the result panels stand out
// from the backdrop without hiding it.
constexpr Color kScreenPanelColour{0.05f, 0.08f, 0.12f, 0.85f};
// The screen and its dialogs hide what lies under them.
constexpr Color kSolidColour{0.05f, 0.08f, 0.12f, 1.0f};
constexpr Color kMutedText{0.7f, 0.76f, 0.85f, 1.0f};
// LoadMeters returns this many entries and BuildSinglePlayerLayout indexes them up to this count,
// so both follow when it changes. The error text and reward_meters.json have to be changed by
// hand.
constexpr int kMeters = 4;
constexpr float kCoinBurstSeconds = 2.5f;

// Coins that show for a moment when a claim is paid.
GameObject* CoinBurst(const std::string& name, GameObject* parent, float size) {
    GameObject* coins =
        UiFactory::Picture(name, parent, {UiAnchor::Centre, {0, 0}, {size, size}}, UiFactory::Icon("coins"))
            ->gameObject();
    // The burst switches itself off, so the code that shows it has only to activate it.
    coins->AddComponent<SelfDeactivator>()->timeToDeactive = kCoinBurstSeconds;
    return UiFactory::Hidden(coins);
}

// Settings of one reward meter: the multiplier of each slot from left to right, and the time the
// sweep is given for a step.
struct MeterData {
    std::vector<int> slots;
    float stepSeconds;
};

// Returns exactly kMeters entries, each with at least one slot, so callers can index the result
// without a check. One bad meter costs the whole list: if the file has four and one has no slots,
// three remain, the count is wrong and all four are replaced by plain ones.
std::vector<MeterData> LoadMeters() {
    std::vector<MeterData> meters;
    if (auto json = Content::Load("reward_meters.json"); json && json->contains("meters")) {
        for (const auto& m : (*json)["meters"]) {
            // Missing keys take defaults: no slots, which drops the meter on the next line, or
            // 0.15 seconds a step.
            MeterData data{m.value("slots", std::vector<int>{}), m.value("stepSeconds", 0.15f)};
            if (!data.slots.empty()) meters.push_back(std::move(data));
        }
    }
    // Too many usable meters fail this test just as too few do, so a fifth one in the file also
    // brings in the plain set.
    if (meters.size() != kMeters) {
        Debug::LogError("Reward meters: expected four meters in reward_meters.json; using plain 1x slots");
        meters.assign(kMeters, MeterData{{1, 1, 1, 1, 1}, 0.15f});
    }
    return meters;
}

// Builds one meter and appends it to the manager's rewardBoard, so the order of the calls fixes
// its index there. The meters share one spot in the layout and each is hidden at the end, so two
// shown together would overlap. The bottle, particleEffects and textList lists run in parallel:
// entry i of each belongs to slot i.
void BuildMeter(GameOverMenuManager* manager, GameObject* parent, int index, const MeterData& data) {
    GameObject* root = UiFactory::Panel("RewardMeter" + std::to_string(index), parent,
                                        {UiAnchor::Centre, {0, -60}, {900, 300}});
    auto* meter = root->AddComponent<ScGoRewardHandler>();
    meter->parentObject = root;
    meter->gameOverScript = manager;
    const int slots = static_cast<int>(data.slots.size());
    for (int i = 0; i < slots; ++i) {
        // Centres the row on the panel with slots 160 apart. Five slots land at -320, -160, 0, 160
        // and 320; four land at -240, -80, 80 and 240. Dividing by 2.0f keeps the half step that
        // an even count needs.
        const float x = (static_cast<float>(i) - (slots - 1) / 2.0f) * 160.0f;
        GameObject* slot =
            UiFactory::Panel("Slot" + std::to_string(i), root, {UiAnchor::Centre, {x, 80}, {150, 120}});
        meter->bottle.push_back(
            UiFactory::Picture("bottle", slot, {UiAnchor::Centre, {}, {60, 110}}, UiFactory::Icon("bottle"))
                ->gameObject());
        meter->particleEffects.push_back(UiFactory::Picture("burst", slot, {UiAnchor::Centre, {}, {140, 140}},
                                                            UiFactory::Icon("burst"), kUiGold)
                                             ->gameObject());
        meter->textList.push_back(UiFactory::Label("x", slot, {UiAnchor::Bottom, {0, -20}, {150, 50}},
                                                   std::string("x").append(std::to_string(data.slots[i])),
                                                   meter->defaultFontsize));
    }
    // Made after the slots and at their height of 80, so the marker lies over the row. It starts
    // in the middle, and its transform is kept so that it can be moved along.
    meter->scopeTransform = UiFactory::Picture("scopeMarker", root, {UiAnchor::Centre, {0, 80}, {90, 90}},
                                               UiFactory::Icon("crosshair"))
                                ->transform();
    // What the video claim pays for the slot under the cursor.
    GameObject* offer = UiFactory::Panel("VideoOffer", root, {UiAnchor::Centre, {0, -70}, {900, 60}});
    UiFactory::Label("VideoOfferTitle", offer, {UiAnchor::Centre, {-200, 0}, {380, 60}}, "WITH A VIDEO", 34,
                     TextAnchor::MiddleRight)
        ->color = kMutedText;
    meter->rewardTex = UiFactory::CoinFigure("rewardTex", offer, {UiAnchor::Centre, {120, 0}, {0, 60}}, 44);
    meter->videoOffer = offer;
    // The click handlers hold a Ref and test it before the call, so a click that comes after the
    // meter is gone does nothing.
    Ref<ScGoRewardHandler> meterRef(meter);
    Button* watch = UiFactory::LabelledButton("WatchVideo", root, {UiAnchor::Centre, {-200, -145}, {340, 80}},
                                              "CLAIM MORE", [meterRef] {
                                                  if (meterRef) meterRef->OnWatchVidoAd();
                                              });
    Button* plain = UiFactory::LabelledButton("btnNext", root, {UiAnchor::Centre, {200, -145}, {340, 80}},
                                              "NO THANKS", [meterRef] {
                                                  if (meterRef) meterRef->OnNoThanks();
                                              });
    // The multiplied claim is offered while a rewarded video is ready.
    meter->btnWatchVideo = UiFactory::Hidden(watch->gameObject());
    // The same two buttons are held twice: here as Button components in a list, and singly as game
    // objects in btnWatchVideo and btnNext.
    meter->rewardBtn = {watch, plain};
    meter->btnNext = plain->gameObject();
    auto* sweep = root->AddComponent<RewardMeterSweep>();
    // These are the numbers the slot labels were written from, in the same order, so the
    // multiplier a player reads at a slot is the one the sweep holds at that index.
    sweep->slotMultipliers = data.slots;
    sweep->stepSeconds = data.stepSeconds;
    // Meter and sweep point at each other, so both links have to be set before the meter is first
    // shown.
    sweep->meter = meter;
    meter->animator = sweep;
    manager->rewardBoard.push_back(meter);
    UiFactory::Hidden(root);
}

// Builds the box for one shooter; winner and loser differ only in name, title and x. At x -320 and
// 320 the 560 wide boxes end at -40 and 40, which leaves a gap of 80 between them.
GameOverUIController* BuildResultPanel(GameOverMenuManager* manager, GameObject* parent,
                                       const std::string& name, float x, const std::string& title) {
    GameObject* panel = UiFactory::Panel(name, parent, {UiAnchor::Centre, {x, 40}, {560, 520}});
    auto* ui = panel->AddComponent<GameOverUIController>();
    ui->gameOver = manager;
    UiFactory::Picture("Background", panel, {UiAnchor::Centre, {}, {560, 520}}, UiFactory::Icon("panel"),
                       kScreenPanelColour);
    UiFactory::Label("Title", panel, {UiAnchor::Top, {0, -45}, {520, 70}}, title, 56)->color = kUiGold;
    ui->awatarImg = UiFactory::Picture("awatarImg", panel, {UiAnchor::Centre, {0, 100}, {160, 160}}, nullptr);
    // Each panel gets a material of its own, so setting one shooter's flag leaves the other's
    // alone.
    ui->mCountryFlag = std::make_shared<Material>();
    ui->flagImage =
        UiFactory::Picture("flagImage", panel, {UiAnchor::Centre, {-200, -10}, {72, 48}}, nullptr);
    // The name is set in size 40 and may shrink to 24 to stay inside its 400 wide box.
    ui->nameText = UiFactory::Shrinking(
        UiFactory::Label("nameText", panel, {UiAnchor::Centre, {30, -10}, {400, 56}}, "", 40), 24);
    ui->scoreTxt = UiFactory::Label("scoreTxt", panel, {UiAnchor::Centre, {0, -75}, {400, 70}}, "0", 56);
    ui->rewardText = UiFactory::Label("rewardText", panel, {UiAnchor::Centre, {0, -140}, {400, 56}}, "0", 44);
    ui->rewardText->color = kUiGold;
    Ref<GameOverMenuManager> managerRef(manager);
    // Both result panels wire this button to the same manager method, and the call does not say
    // which panel it came from.
    ui->DoubleRewardButtonMulti =
        UiFactory::Hidden(UiFactory::LabelledButton("DoubleRewardButtonMulti", panel,
                                                    {UiAnchor::Bottom, {0, 45}, {360, 70}}, "DOUBLE IT",
                                                    [managerRef] {
                                                        if (managerRef)
                                                            managerRef->UnlockDoubleRewardMultiplayerButton();
                                                    })
                              ->gameObject());
    return ui;
}

// SAVE REPLAY in a row of the screen's buttons, offered when the match was recorded to its end.
void SaveReplayButtonIn(GameObject* row, const UiPlace& place) {
    // The component sits on the row, not on the button, and reaches the button and its caption
    // through the fields set below.
    auto* save = row->AddComponent<SaveReplayButton>();
    Ref<SaveReplayButton> s(save);
    save->button = UiFactory::LabelledButton("SaveReplay", row, place, SaveReplayButton::kCaption, [s] {
        if (s) s->Save();
    });
    // LabelledButton makes the label itself, so it is looked up under the button for the component
    // to have its caption at hand.
    save->caption = save->button->GetComponentInChildren<Text>(true);
}

// From ladder level 3 the results offer a trip to the island, paid with 250 gold and the next level.
void BuildIslandEntry(GameObject* layout) {
    // The controller is given its button and two callbacks, so the scene change and the loading
    // label are decided here and not in the controller.
    auto* entry = layout->AddComponent<SCIslandUIController>();
    Ref<SCIslandUIController> e(entry);
    Button* button = UiFactory::LabelledButton(
        "TapToBuild", layout, {UiAnchor::TopLeft, {250, -90}, {400, 100}}, "TAP TO BUILD", [e] {
            if (e) e->OnTapToBuild();
        });
    entry->btnTapToBuild = button;
    entry->tapToBuildMain = button->gameObject();
    Ref<GameObject> loading = UiFactory::Hidden(
        UiFactory::Label("IslandLoading", layout, {UiAnchor::Centre, {}, {900, 100}}, "LOADING...", 64)
            ->gameObject());
    // Goes through SetActiveIfAlive because the label may be gone by the time the callback runs.
    entry->showLoading = [loading] { SetActiveIfAlive(loading, true); };
    entry->returnToModeSelection = [] {
        // Set before the load starts, so that the request is in place when the menu scene is
        // built. It is a static flag and outlives this scene.
        MainMenuRequests::isGoToGrage = true;
        SceneManager::LoadSceneAsync(SceneNames::Menu);
    };
}

// Fills the manager's single-player fields and calls the helpers for the meters, the replay button
// and the island entry. Several parts share a spot and are told apart only by which one is
// switched on, such as the two titles.
void BuildSinglePlayerLayout(GameOverMenuManager* manager, GameObject* panel) {
    GameObject* layout = UiFactory::Overlay("singlePlayerUI", panel);
    manager->singlePlayerUI = UiFactory::Hidden(layout);
    // The winner's and the loser's title have the same place and size, so showing one requires the
    // other to be hidden.
    manager->singlePlayerUIWinner =
        UiFactory::Hidden(UiFactory::Label("singlePlayerUIWinner", layout,
                                           {UiAnchor::Top, {0, -90}, {1000, 110}}, "LEVEL COMPLETE", 90)
                              ->gameObject());
    manager->singlePlayerUILoser =
        UiFactory::Hidden(UiFactory::Label("singlePlayerUILoser", layout,
                                           {UiAnchor::Top, {0, -90}, {1000, 110}}, "LEVEL FAILED", 90)
                              ->gameObject());
    for (int i = 0; i < 3; ++i) {
        // The stars stand at -130, 0 and 130. They enter StarArray from left to right, so
        // switching on the first two entries lights Star1 and Star2.
        Image* star = UiFactory::Picture("Star" + std::to_string(i + 1), layout,
                                         {UiAnchor::Top, {(i - 1) * 130.0f, -220}, {110, 110}},
                                         UiFactory::Icon("star"), kUiGold);
        manager->StarArray.push_back(UiFactory::Hidden(star->gameObject()));
    }
    UiFactory::Label("ScoreTitle", layout, {UiAnchor::Top, {-250, -285}, {400, 36}}, "SCORE", 28);
    UiFactory::Label("RewardTitle", layout, {UiAnchor::Top, {250, -285}, {400, 36}}, "REWARD", 28);
    manager->winScoreText =
        UiFactory::Label("winScoreText", layout, {UiAnchor::Top, {-250, -330}, {400, 70}}, "0", 56);
    manager->RewatdText =
        UiFactory::Label("RewatdText", layout, {UiAnchor::Top, {250, -330}, {400, 70}}, "0", 56);
    manager->RewatdText->color = kUiGold;
    GameObject* medal = UiFactory::Panel("medalObject", layout, {UiAnchor::Top, {620, -220}, {300, 220}});
    manager->medalImage =
        UiFactory::Picture("medalImage", medal, {UiAnchor::Centre, {0, 30}, {130, 130}}, nullptr);
    manager->MedalText = UiFactory::Label("MedalText", medal, {UiAnchor::Bottom, {0, 40}, {300, 44}}, "", 32);
    // Lies exactly over medalImage, in the same 130 by 130 box, so a figure here covers the medal
    // unless one of the two is left empty.
    manager->positionText =
        UiFactory::Label("positionText", medal, {UiAnchor::Centre, {0, 30}, {130, 130}}, "", 64);
    manager->medalObject = UiFactory::Hidden(medal);
    // The order is gold, silver, bronze, so index 0 is the best medal; code that picks a sprite by
    // index depends on it.
    manager->medalSprites = {UiFactory::Icon("medal_gold"), UiFactory::Icon("medal_silver"),
                             UiFactory::Icon("medal_bronze")};

    // Loaded once for all the meters. The loop below needs no bounds check, because LoadMeters
    // returns kMeters entries even when the file is absent.
    const std::vector<MeterData> meters = LoadMeters();
    for (int i = 0; i < kMeters; ++i)
        BuildMeter(manager, layout, i, meters[i]);
    // What the claim chosen pays, once it is chosen.
    GameObject* claimed = UiFactory::Panel("TotalAmount", layout, {UiAnchor::Bottom, {0, 250}, {900, 60}});
    UiFactory::Label("TotalAmountTitle", claimed, {UiAnchor::Centre, {-200, 0}, {380, 60}}, "YOU GET", 34,
                     TextAnchor::MiddleRight)
        ->color = kMutedText;
    manager->totalAmountText =
        UiFactory::CoinFigure("totalAmountText", claimed, {UiAnchor::Centre, {120, 0}, {0, 60}}, 48);
    // Left blank so that no amount can be read before a claim has set one.
    manager->totalAmountText->text = "";
    manager->totalAmountLine = UiFactory::Hidden(claimed);
    // The two bursts share the centre of the layout and differ in size, 200 against 300. They are
    // made after the meters and so draw over them.
    manager->coin1xAnimation = CoinBurst("coin1xAnimation", layout, 200);
    manager->coin2xAnimation = CoinBurst("coin2xAnimation", layout, 300);

    Ref<GameOverMenuManager> m(manager);
    // Four buttons, 340 wide and 400 apart, fill 1540 of the row's 1600.
    GameObject* buttons = UiFactory::Panel("winButton", layout, {UiAnchor::Bottom, {0, 110}, {1600, 110}});
    UiFactory::LabelledButton("Menu", buttons, {UiAnchor::Centre, {-600, 0}, {340, 100}}, "MENU", [m] {
        if (m) m->Continue();
    });
    UiFactory::LabelledButton("Retry", buttons, {UiAnchor::Centre, {-200, 0}, {340, 100}}, "RETRY", [m] {
        if (m) m->Retry();
    });
    UiFactory::LabelledButton("Next", buttons, {UiAnchor::Centre, {200, 0}, {340, 100}}, "NEXT", [m] {
        if (m) m->NextLevel();
    });
    SaveReplayButtonIn(buttons, {UiAnchor::Centre, {600, 0}, {340, 100}});
    // Despite its name this field holds the whole row, so switching it on brings up Menu, Retry
    // and Next together.
    manager->winButton = UiFactory::Hidden(buttons);
    BuildIslandEntry(layout);
}

// Fills the manager's two-shooter fields. Its button row is not hidden by itself, unlike the
// single-player one, so it appears as soon as the layout does.
void BuildTwoShooterLayout(GameOverMenuManager* manager, GameObject* panel) {
    GameObject* layout = UiFactory::Overlay("multiplayerUI", panel);
    manager->multiplayerUI = UiFactory::Hidden(layout);
    manager->winnerUiController = BuildResultPanel(manager, layout, "winnerUiController", -320, "WINNER");
    manager->looserUIController = BuildResultPanel(manager, layout, "looserUIController", 320, "LOSER");
    Ref<GameOverMenuManager> m(manager);
    GameObject* buttons = UiFactory::Panel("multiButtons", layout, {UiAnchor::Bottom, {0, 110}, {1200, 110}});
    UiFactory::LabelledButton("Continue", buttons, {UiAnchor::Centre, {-400, 0}, {340, 100}}, "CONTINUE", [m] {
        if (m) m->ContinueMulti();
    });
    // Kept as an object of its own, so that Retry can be switched without touching the rest of the
    // row.
    manager->retryMultiButton =
        UiFactory::LabelledButton("Retry", buttons, {UiAnchor::Centre, {0, 0}, {340, 100}}, "RETRY", [m] {
            if (m) m->Retry();
        })->gameObject();
    SaveReplayButtonIn(buttons, {UiAnchor::Centre, {400, 0}, {340, 100}});
}

// A pop-up over the results: a veil over the whole screen, which takes the pointer, and the pop-up's box.
GameObject* PopUp(const std::string& name, GameObject* root, GameObject*& box) {
    // Returns the overlay and hands back the box through the reference. Content goes into the box,
    // which scales to the screen, but callers must hide the overlay: hiding the box alone would
    // leave the veil up, still taking clicks.
    GameObject* popUp = UiFactory::Overlay(name, root);
    Image* veil = UiFactory::Picture("Veil", popUp, {}, UiFactory::Icon("white"), Color(0, 0, 0, 0.6f));
    veil->GetComponent<RectTransform>()->StretchToParent();
    // Without this the pointer would pass through the veil to the result buttons beneath.
    veil->raycastTarget = true;
    box = UiFactory::Panel("Box", popUp, {UiAnchor::Centre, {}, {900, 500}});
    box->AddComponent<ScaleToFit>();
    UiFactory::Picture("Background", box, {UiAnchor::Centre, {}, {900, 500}}, UiFactory::Icon("panel"),
                       kSolidColour);
    return popUp;
}

// Each of the three buttons only calls the manager; none closes the pop-up here, so that is left
// to the method called.
void BuildRatingPrompt(GameOverMenuManager* manager, GameObject* root) {
    GameObject* prompt = nullptr;
    GameObject* popUp = PopUp("RateUsUI", root, prompt);
    UiFactory::Label("Question", prompt, {UiAnchor::Top, {0, -100}, {860, 120}},
                     "Enjoying the game? Rate it!", 56);
    Ref<GameOverMenuManager> m(manager);
    UiFactory::LabelledButton("Rate", prompt, {UiAnchor::Bottom, {-280, 90}, {250, 90}}, "RATE", [m] {
        if (m) m->RateUSURL();
    });
    UiFactory::LabelledButton("Later", prompt, {UiAnchor::Bottom, {0, 90}, {250, 90}}, "LATER", [m] {
        if (m) m->closeRateUs();
    });
    UiFactory::LabelledButton("Never", prompt, {UiAnchor::Bottom, {280, 90}, {250, 90}}, "NEVER", [m] {
        if (m) m->NeverShoRateUS();
    });
    manager->RateUsUI = UiFactory::Hidden(popUp);
}

void BuildGunPanel(GameOverMenuManager* manager, GameObject* root) {
    GameObject* panel = nullptr;
    GameObject* popUp = PopUp("gunPanel", root, panel);
    UiFactory::Label("Title", panel, {UiAnchor::Top, {0, -90}, {860, 100}}, "NEW RIFLE UNLOCKED!", 64)
        ->color = kUiGold;
    // The picture and the GunUnlocked component below use the same id, so the rifle shown is the
    // rifle named to that component. Another gun needs a matching rifle_ icon.
    UiFactory::Picture("Rifle", panel, {UiAnchor::Centre, {0, 10}, {640, 240}},
                       UiFactory::Icon("rifle_" + std::to_string(GunUnlocked::FirstWinGunId)));
    auto* grant = panel->AddComponent<GunUnlocked>();
    grant->gunId = GunUnlocked::FirstWinGunId;
    Ref<GameOverMenuManager> m(manager);
    // Refers to the overlay and not to the box, so LATER takes the veil away with the dialog.
    Ref<GameObject> p(popUp);
    UiFactory::LabelledButton("SeeIt", panel, {UiAnchor::Bottom, {-180, 90}, {300, 90}}, "SEE IT", [m] {
        if (m) m->SeeUnlockedGun();
    });
    UiFactory::LabelledButton("Close", panel, {UiAnchor::Bottom, {180, 90}, {300, 90}}, "LATER", [p] {
        if (p) p->SetActive(false);
    });
    manager->gunPanel = UiFactory::Hidden(popUp);
}

}  // namespace

// Returns a hidden root with its manager. The root and the inner GameOverMenu panel are hidden
// separately, so showing the root alone does not bring up the results; the panel has to be
// switched on as well.
GameOverScreen GameOverScreenBuilder::Build(GameObject* canvas) {
    GameObject* root = UiFactory::Overlay("gameOverMenu", canvas);
    auto* manager = root->AddComponent<GameOverMenuManager>();
    manager->onMatchSettled.AddListener(SCMissionManager::CountMatch);
    // A settled match reports the player's total with its replay, which the server plays again; the board
    // keeps the best. An online match is not reported: its rival's shots are its rival's own to prove.
    manager->onMatchSettled.AddListener([](bool) {
        const Replay* replay = ReplayRecorder::instance ? ReplayRecorder::instance->Finished() : nullptr;
        // Nothing is sent without a social manager, without a finished recording, or for an online
        // match. The null test on the replay has to stand before the read of its online flag.
        if (!SocialManager::instance || !replay || replay->online) return;
        SocialManager::instance->OnAddScoreToLeaderBorad(GameOverMenuManager::PlayerMatchTotal(),
                                                         ReplayCodec::Encode(*replay));
    });
    // The screen covers the match; its layout keeps its 1920 x 1080 shape, shrunk to fit the screen.
    GameObject* panel = UiFactory::Overlay("GameOverMenu", root);
    // A child of the panel and not of the scaled frame, so it still covers the margins that the
    // frame leaves on a screen of another shape.
    UiFactory::Picture("Background", panel, {}, UiFactory::Icon("white"), kSolidColour)
        ->GetComponent<RectTransform>()
        ->StretchToParent();
    manager->GameOverMenu = UiFactory::Hidden(panel);
    GameObject* frame = UiFactory::Panel("Layout", panel, {UiAnchor::Centre, {}, {1920, 1080}});
    frame->AddComponent<ScaleToFit>();
    BuildSinglePlayerLayout(manager, frame);
    BuildTwoShooterLayout(manager, frame);

    // The player's gold, which a claim counts up.
    GameObject* goldLine = UiFactory::Panel("Gold", root, {UiAnchor::TopRight, {-230, -60}, {400, 70}});
    Text* gold = UiFactory::CoinFigure("GoldCounter", goldLine, {UiAnchor::Centre, {}, {0, 70}}, 48, 7);
    gold->text = "";
    auto* counter = gold->gameObject()->AddComponent<NoIncreamentor>();
    counter->goldText = gold;
    manager->animatorScript = counter;
    auto* coinSound = root->AddComponent<AudioSource>();
    coinSound->clip = AudioClips::Get("coins");
    // A looping clip has no end of its own, so the source is built disabled, and whatever starts
    // it must also stop it.
    coinSound->loop = true;
    coinSound->SetEnabled(false);
    manager->CoinSound = coinSound;
    // A second source on the same object, so that an award sound can play without disturbing the
    // coin loop.
    manager->awardSound = root->AddComponent<AudioSource>();
    manager->awardSound->playOnAwake = false;
    manager->starChime = AudioClips::Get("chime");
    manager->winFanfare = AudioClips::Get("fanfare");

    // The pop-ups come after the results panel and the gold so that their veils cover both; the
    // advertisement label is made last and lies over the pop-ups too.
    BuildRatingPrompt(manager, root);
    BuildGunPanel(manager, root);
    manager->ViewAdvertisment = UiFactory::Hidden(
        UiFactory::Label("ViewAdvertisment", root, {UiAnchor::Centre, {}, {900, 100}}, "Advertisement", 64)
            ->gameObject());
    return {UiFactory::Hidden(root), manager};
}

}  // namespace stel
