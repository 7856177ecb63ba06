/*
 * Builds everything a match shows over its 3D view on one canvas and returns the parts in a
 * HudObjects. Build creates the canvas and its HudMenuManager, then lets each helper add a part
 * and store its pointers in the manager, in a mode's own controller or in the result. Later parts
 * draw over earlier ones, so the scope is made first and the loading screen late. ArrangePanels
 * closes the work by looking panels up by name, which ties the name tables below to the strings
 * used when the panels are made. With watchOnly set, the pause button and the quick chat are left
 * out and the replay controls are added.
 */
#include "scenes/HudBuilder.h"

#include <functional>

#include "art/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickOnDrop.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/FadingHint.h"
#include "frontend/RiseAndFade.h"
#include "frontend/SelfDeactivator.h"
#include "frontend/SlidingNumber.h"
#include "match_ui/BackButton.h"
#include "match_ui/GameOverMenuManager.h"
#include "match_ui/GameOverUIController.h"
#include "match_ui/HudBackButton.h"
#include "match_ui/HudMenuManager.h"
#include "match_ui/HudPanelLayout.h"
#include "match_ui/MatchPayout.h"
#include "match_ui/MultiplayerEndGameModal.h"
#include "match_ui/OfflineUIController.h"
#include "match_ui/OnlineMatchResults.h"
#include "match_ui/OnlineUIController.h"
#include "match_ui/PauseMenuManager.h"
#include "match_ui/PlayerUIController.h"
#include "match_ui/ScopeMask.h"
#include "match_ui/SenstivityController.h"
#include "match_ui/UIController.h"
#include "scenes/GameOverScreenBuilder.h"
#include "scenes/ReplayWatchBuilder.h"
#include "scenes/UiFactory.h"

namespace stel {

namespace {

constexpr Color kPanelColour{0.05f, 0.08f, 0.12f, 0.65f};
// Shared by the score, the miss marker and the rival's turn message, so a change here alters all
// three.
constexpr float kPopupSeconds = 1.2f;
constexpr float kChatBubbleSeconds = 3.0f;
constexpr float kHintSeconds = 4.0f;
// The font size at which the longest name a player can have, of the widest letters, fits its panel.
constexpr int kSmallestName = 16;

// The HUD's panels by precedence: the top row keeps its place and the rest make way, on any screen.
constexpr const char* kTopPanels[] = {"ScorePanel",  "PlayerPanel0", "PlayerPanel1", "WindPanel",
                                      "RoundPanel",  "TurnClock",    "PauseButton",  "IsRushTime",
                                      "levelReward", "TextBubble",   "EmojiBubble",  ReplayWatchBuilder::kBarName};
constexpr const char* kBottomPanels[] = {"QuickChat", "cancelBtn"};
// These stand low on the screen and make way upwards; the two in the next table stand 120 above
// the middle and make way downwards.
constexpr const char* kRisingHints[] = {"gunUpgradeMessage", "TapTutorial", "ShootTutorial",
                                        "CameraTutorial"};
constexpr const char* kSinkingHints[] = {"LeftInfo", "RivalTurnMessage"};

// A pop-up that switches itself off again a while after it is shown.
GameObject* Popup(const std::string& name, GameObject* parent, const UiPlace& place, float seconds) {
    // The timer is attached here, so whoever shows the pop-up has only to activate it.
    GameObject* obj = UiFactory::Panel(name, parent, place);
    obj->AddComponent<SelfDeactivator>()->timeToDeactive = seconds;
    obj->SetActive(false);
    return obj;
}

// The objects of one shot's feedback, passed from BuildShotPopups to WireShotFeedback, which
// copies them into the controller.
struct ShotPopups {
    Text* scoreText;
    GameObject* score;
    GameObject* miss;
};

ShotPopups BuildShotPopups(GameObject* layout) {
    // The score rises from the struck ring and fades; the miss marker shows where the score would.
    GameObject* score = UiFactory::Panel("ScoreAnimation", layout, {UiAnchor::Centre, {0, 160}, {300, 160}});
    // The score runs on RiseAndFade instead of the timer that Popup adds, but for the same number
    // of seconds as the miss marker.
    score->AddComponent<RiseAndFade>()->seconds = kPopupSeconds;
    score->SetActive(false);
    Text* scoreText =
        UiFactory::Label("ScoreAnimationText", score, {UiAnchor::Centre, {}, {300, 160}}, "", 120);
    scoreText->color = kUiGold;
    GameObject* miss = Popup("missShot", layout, {UiAnchor::Centre, {0, 160}, {400, 140}}, kPopupSeconds);
    UiFactory::Label("MissText", miss, {UiAnchor::Centre, {}, {400, 140}}, "MISS", 96)->color = Color::red();
    return {scoreText, score, miss};
}

// The score pop-up, the miss marker and their sounds, alike on the ladder and the two-shooter HUD.
template <typename Ui>
void WireShotFeedback(Ui* ui, GameObject* layout) {
    // Each call builds a separate set of pop-ups under its own layout. Ui may be any type that has
    // the fields set below, so their names have to stay the same in the ladder and the two-shooter
    // controller.
    ShotPopups popups = BuildShotPopups(layout);
    ui->ScoreAnimationText = popups.scoreText;
    ui->ScoreAnimation = popups.score;
    ui->missShot = popups.miss;
    ui->audioSource = layout->AddComponent<AudioSource>();
    // Keeps the source silent until a shot is scored or missed, rather than sounding when the
    // layout is switched on.
    ui->audioSource->playOnAwake = false;
    ui->CountingSoundArray = AudioClips::CountingClips();
    ui->missshotAudio = AudioClips::Get("miss");
}

// The outer panel carries the name that ArrangePanels looks for, while the manager is given the
// inner widget.
void BuildWind(HudMenuManager* hud, GameObject* canvas) {
    GameObject* panel = UiFactory::Panel("WindPanel", canvas, {UiAnchor::Top, {0, -100}, {280, 170}});
    UiFactory::Picture("WindBackground", panel, {UiAnchor::Centre, {}, {280, 170}}, UiFactory::Icon("panel"),
                       kPanelColour);
    GameObject* widget = UiFactory::Panel("WindUIObject", panel, {UiAnchor::Centre, {}, {280, 170}});
    UiFactory::Label("WindTitle", widget, {UiAnchor::Top, {0, -20}, {260, 36}}, "WIND", 28);
    hud->WindArrow = UiFactory::Picture("WindArrow", widget, {UiAnchor::Centre, {-60, -10}, {80, 80}},
                                        UiFactory::Icon("wind_arrow"))
                         ->gameObject();
    hud->windTextValue =
        UiFactory::Label("windTextValue", widget, {UiAnchor::Centre, {50, -10}, {140, 70}}, "0", 48);
    // Switching this object hides the title, the arrow and the figure but leaves the dark
    // background, which belongs to the outer panel.
    hud->WindUIObject = widget;
}

// Both texts start empty and the banner takes itself down after two seconds, so the texts should
// be set when it is shown.
void BuildRoundBanner(HudMenuManager* hud, GameObject* canvas) {
    GameObject* banner =
        UiFactory::Panel("roundInfoObject", canvas, {UiAnchor::Centre, {0, -200}, {700, 200}});
    UiFactory::Picture("Background", banner, {UiAnchor::Centre, {}, {700, 200}}, UiFactory::Icon("panel"),
                       kPanelColour);
    hud->roundStartingText =
        UiFactory::Label("roundStartingText", banner, {UiAnchor::Centre, {0, 40}, {680, 90}}, "", 72);
    hud->roundinfoText =
        UiFactory::Label("roundinfoText", banner, {UiAnchor::Centre, {0, -50}, {680, 60}}, "", 44);
    banner->AddComponent<SelfDeactivator>()->timeToDeactive = 2.0f;
    hud->roundInfoObject = UiFactory::Hidden(banner);
}

// Returns the menu still active; BuildOverlays hides it. The caller must do so, or the match would
// open under the pause screen.
GameObject* BuildPauseMenu(GameObject* canvas) {
    GameObject* pause = UiFactory::Overlay("PauseMenu", canvas);
    auto* menu = pause->AddComponent<PauseMenuManager>();
    UiFactory::Picture("Dim", pause, {UiAnchor::Centre, {}, {1920, 1080}}, UiFactory::Icon("panel"),
                       kPanelColour)
        ->GetComponent<RectTransform>()
        ->StretchToParent();
    UiFactory::Label("Title", pause, {UiAnchor::Centre, {0, 300}, {800, 120}}, "PAUSED", 96);
    UiFactory::Label("SensitivityTitle", pause, {UiAnchor::Centre, {0, 170}, {600, 50}}, "AIM SENSITIVITY",
                     36);
    GameObject* track =
        UiFactory::Picture("SensitivitySlider", pause, {UiAnchor::Centre, {0, 110}, {600, 40}},
                           UiFactory::Icon("bar"), Color(1, 1, 1, 0.3f))
            ->gameObject();
    // The slider sits on the track picture's own object. The fill is a child stretched over the
    // track and is handed over as fillRect, for the slider to size.
    auto* slider = track->AddComponent<Slider>();
    // The lower end comes from the controller itself, so the slider cannot offer a value below the
    // minimum the controller declares.
    slider->minValue = SenstivityController::MinimumSensitivity;
    slider->maxValue = 2.0f;
    Image* fill =
        UiFactory::Picture("Fill", track, {UiAnchor::Centre, {}, {600, 40}}, UiFactory::Icon("bar"), kUiGold);
    fill->GetComponent<RectTransform>()->StretchToParent();
    slider->fillRect = fill->GetComponent<RectTransform>();
    // This is the track's image. It has to take the pointer, or a drag on the bar would not reach
    // the slider.
    slider->GetComponent<Image>()->raycastTarget = true;
    // Added after the range and the fill are set, so the controller receives a finished slider.
    pause->AddComponent<SenstivityController>()->slider = slider;

    Ref<PauseMenuManager> m(menu);
    Button* resume =
        UiFactory::LabelledButton("Resume", pause, {UiAnchor::Centre, {0, -30}, {380, 110}}, "RESUME", [m] {
            if (m) m->Resume();
        });
    resume->gameObject()->AddComponent<BackButton>();  // the back key resumes, as on a phone
    menu->retryButton =
        UiFactory::LabelledButton("Retry", pause, {UiAnchor::Centre, {0, -160}, {380, 110}}, "RETRY", [m] {
            if (m) m->Retry();
        })->gameObject();
    // MENU calls Continue, which is easily confused with Resume, the call that belongs to the
    // RESUME button.
    UiFactory::LabelledButton("Menu", pause, {UiAnchor::Centre, {0, -290}, {380, 110}}, "MENU", [m] {
        if (m) m->Continue();
    });
    return pause;
}

// A hint on a dark strip, readable over any scenery.
GameObject* Banner(const std::string& name, GameObject* canvas, const UiPlace& place, const std::string& text,
                   int fontSize) {
    // Unlike Popup this adds no timer. Callers that want the strip to go away by itself add a
    // FadingHint or SelfDeactivator to the object returned.
    GameObject* banner = UiFactory::Panel(name, canvas, place);
    // Both follow the strip when the HUD's layout narrows it to the screen.
    UiFactory::Picture("Background", banner, {UiAnchor::Centre, {}, place.size}, UiFactory::Icon("panel"),
                       kPanelColour)
        ->GetComponent<RectTransform>()
        ->StretchToParent();
    UiFactory::Label("Text", banner, {UiAnchor::Centre, {}, place.size}, text, fontSize)
        ->GetComponent<RectTransform>()
        ->StretchToParent();
    return UiFactory::Hidden(banner);
}

// The view through the scope, under every other part of the HUD, so the score and the wind show over
// its black surround.
void BuildScope(HudMenuManager* hud, GameObject* canvas) {
    // Creates the lens and the black bars around it, and leaves their fitting to ScopeMask.
    GameObject* scope = UiFactory::Overlay("scope", canvas);
    auto* mask = scope->AddComponent<ScopeMask>();
    mask->lens =
        UiFactory::Picture("Lens", scope, {UiAnchor::Centre, {}, {1080, 1080}}, UiFactory::Icon("scope"))
            ->GetComponent<RectTransform>();
    // Walks the enum from Left to Above and uses each value as an index into bars, so these values
    // must stay consecutive and within the array. The bars start with no size and get their extent
    // elsewhere.
    for (int bar = ScopeMask::Left; bar <= ScopeMask::Above; ++bar)
        mask->bars[bar] = UiFactory::Picture("Mask" + std::to_string(bar), scope,
                                             {UiAnchor::Centre, {}, {0, 0}}, nullptr, Color::black())
                              ->GetComponent<RectTransform>();
    hud->scope = UiFactory::Hidden(scope);
}

// Adds the controls and messages common to both modes. Watching a replay drops only the pause
// button; the pause menu is still built, so hud->PauseMenu is set either way.
void BuildOverlays(HudMenuManager* hud, GameObject* canvas, bool watchOnly) {
    Ref<HudMenuManager> hudRef(hud);
    Button* cancel = UiFactory::LabelledButton(
        "cancelBtn", canvas, {UiAnchor::BottomLeft, {170, 150}, {240, 110}}, "CANCEL", [hudRef] {
            if (hudRef) hudRef->CancelShot();
        });
    // The aiming finger may slide onto it and lift there.
    cancel->gameObject()->AddComponent<ClickOnDrop>();
    hud->cancelBtn = UiFactory::Hidden(cancel->gameObject());
    // ArrangePanels lists PauseButton all the same; a name it cannot find is passed over.
    if (!watchOnly) {
        Button* pause = UiFactory::LabelledButton("PauseButton", canvas,
                                                  {UiAnchor::TopRight, {-90, -250}, {120, 100}}, "II", [hudRef] {
                                                      if (hudRef) hudRef->PauseGame();
                                                  });
        pause->gameObject()->AddComponent<HudBackButton>();
    }

    hud->PauseMenu = UiFactory::Hidden(BuildPauseMenu(canvas));

    hud->gunUpgradeMessage =
        Banner("gunUpgradeMessage", canvas, {UiAnchor::Bottom, {0, 60}, {1300, 90}},
               "This target is beyond your rifle's range: upgrade it for a steadier shot", 34);
    // Banner has already hidden the strip; this component gives it its time on screen, four
    // seconds at kHintSeconds.
    hud->gunUpgradeMessage->AddComponent<FadingHint>()->holdSeconds = kHintSeconds;
    hud->IsRushTime = UiFactory::Hidden(
        UiFactory::Label("IsRushTime", canvas, {UiAnchor::TopLeft, {200, -60}, {300, 70}}, "RUSH", 56)
            ->gameObject());
    // A bare label without strip or timer, so the code that shows it must also hide it.
    hud->CameraTutorial = UiFactory::Hidden(UiFactory::Label("CameraTutorial", canvas,
                                                             {UiAnchor::Centre, {0, -300}, {1100, 70}},
                                                             "Drag to look around", 44)
                                                ->gameObject());
}

// Builds the ladder's score panel with its progress bar and stars. The controller comes back
// through out, and the layout is returned hidden, to be shown if the match is a ladder level.
GameObject* BuildLadderLayout(GameObject* canvas, OfflineUIController*& out) {
    GameObject* layout = UiFactory::Overlay("levelsModeUi", canvas);
    auto* ui = layout->AddComponent<OfflineUIController>();
    GameObject* panel = UiFactory::Panel("ScorePanel", layout, {UiAnchor::TopLeft, {330, -120}, {600, 200}});
    UiFactory::Picture("Background", panel, {UiAnchor::Centre, {}, {600, 200}}, UiFactory::Icon("panel"),
                       kPanelColour);
    UiFactory::Label("ShotsTitle", panel, {UiAnchor::TopLeft, {80, -30}, {140, 40}}, "SHOTS", 26);
    ui->roundText =
        UiFactory::Label("roundText", panel, {UiAnchor::TopLeft, {80, -75}, {140, 50}}, "1/5", 40);
    UiFactory::Label("DistanceTitle", panel, {UiAnchor::TopLeft, {230, -30}, {160, 40}}, "DISTANCE", 26);
    ui->DistanceText =
        UiFactory::Label("DistanceText", panel, {UiAnchor::TopLeft, {230, -75}, {160, 50}}, "", 40);
    ui->ScoreText =
        UiFactory::Label("ScoreText", panel, {UiAnchor::TopLeft, {450, -55}, {260, 70}}, "0/0", 48);

    UiFactory::Picture("ProgressTrack", panel, {UiAnchor::Bottom, {0, 50}, {560, 28}}, UiFactory::Icon("bar"),
                       Color(1, 1, 1, 0.25f));
    Image* bar = UiFactory::Picture("ScoreProgressBar", panel, {UiAnchor::Bottom, {0, 50}, {560, 28}},
                                    UiFactory::Icon("bar"), kUiGold);
    // The picture keeps its full width and is revealed from one side by its fill amount, which
    // starts at zero; the track behind it has the same place and size.
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.0f);
    ui->ScoreProgressBar = bar;
    for (int i = 0; i < 3; ++i) {
        // Marks the thirds of a 520 wide run that starts at -260, which gives about -87, 87 and
        // 260. The bar reaches from -280 to 280, so the last star stands 20 inside its end.
        const float x = -260.0f + 520.0f * static_cast<float>(i + 1) / 3.0f;
        Image* star =
            UiFactory::Picture("Star" + std::to_string(i + 1), panel, {UiAnchor::Bottom, {x, 50}, {56, 56}},
                               UiFactory::Icon("star"), kUiGold);
        // StarArray and ScoreStarsText grow together, so index i means star i + 1 in both. The
        // star starts hidden, while the score needed for it can be read below its place from the
        // start.
        ui->StarArray.push_back(UiFactory::Hidden(star->gameObject()));
        ui->ScoreStarsText.push_back(UiFactory::Label("StarScore" + std::to_string(i + 1), panel,
                                                      {UiAnchor::Bottom, {x, 12}, {90, 34}}, "", 26));
    }
    ui->levelReward =
        UiFactory::Hidden(UiFactory::Label("levelReward", layout, {UiAnchor::TopLeft, {330, -250}, {600, 50}},
                                           "Three stars here unlock a new rifle!", 30)
                              ->gameObject());
    WireShotFeedback(ui, layout);
    out = ui;
    return UiFactory::Hidden(layout);
}

// Builds the panel of one shooter with its two chat bubbles and returns its controller. Id 0 goes
// to the left corner and any other id to the right.
PlayerUIController* BuildPlayerPanel(GameObject* layout, int id) {
    const bool left = id == 0;
    const Vector2 anchor = left ? UiAnchor::TopLeft : UiAnchor::TopRight;
    // Mirrors the layout: offsets along x are multiplied by this, so the picture at -190 on the
    // left panel stands at 190 on the right one, at the outer side in both cases.
    const float side = left ? 1.0f : -1.0f;
    GameObject* panel = UiFactory::Panel("PlayerPanel" + std::to_string(id), layout,
                                         {anchor, {side * 300, -110}, {540, 180}});
    auto* ui = panel->AddComponent<PlayerUIController>();
    UiFactory::Picture("Background", panel, {UiAnchor::Centre, {}, {540, 180}}, UiFactory::Icon("panel"),
                       kPanelColour);
    ui->awatarImg =
        UiFactory::Picture("awatarImg", panel, {UiAnchor::Centre, {side * -190, 0}, {130, 130}}, nullptr);
    // One material for each player, so the two flags can differ.
    ui->mCountryFlag = std::make_shared<Material>();
    ui->flagImage =
        UiFactory::Picture("flagImage", panel, {UiAnchor::Centre, {side * -60, 40}, {72, 48}}, nullptr);
    // From the flag to the panel's inner edge, beside the flag: the longest name shrinks to fit there.
    ui->nameText = UiFactory::Shrinking(
        UiFactory::Label("nameText", panel, {UiAnchor::Centre, {side * 123, 40}, {270, 50}}, "", 34,
                         left ? TextAnchor::MiddleLeft : TextAnchor::MiddleRight),
        kSmallestName);
    ui->ScoreText =
        UiFactory::Label("ScoreText", panel, {UiAnchor::Centre, {side * 60, -35}, {240, 80}}, "0", 64);
    ui->ScoreText->color = kUiGold;
    auto* sliding = panel->AddComponent<SlidingNumber>();
    // The sliding number and the controller share this one text, so a value written directly by
    // one can be overwritten by the other.
    sliding->numberText = ui->ScoreText;
    ui->slidingNumber = sliding;
    // Hidden works on game objects, so the Text has to be fetched back from the object it returns.
    ui->healthDecreamentText =
        UiFactory::Hidden(UiFactory::Label("healthDecreamentText", panel,
                                           {UiAnchor::Centre, {side * 200, -35}, {100, 50}}, "", 30)
                              ->gameObject())
            ->GetComponent<Text>();

    // The panel's lower edge is 200 below the top of the screen and the bubble begins at 205, just
    // beneath it. Words and emoji use the same place, so the two would overlap if shown together.
    const UiPlace bubblePlace{anchor, {side * 300, -260}, {360, 110}};
    // A child of the layout and not of the player's panel. Both players' bubbles carry the same
    // name, and ArrangePanels finds the two of them by it.
    GameObject* textBubble = Popup("TextBubble", layout, bubblePlace, kChatBubbleSeconds);
    UiFactory::Picture("Background", textBubble, {UiAnchor::Centre, {}, {360, 110}},
                       UiFactory::Icon("bubble"));
    ui->msgText = UiFactory::Label("msgText", textBubble, {UiAnchor::Centre, {}, {340, 100}}, "", 32);
    ui->msgText->color = Color::black();
    GameObject* emojiBubble = Popup("EmojiBubble", layout, bubblePlace, kChatBubbleSeconds);
    ui->emojiImage =
        UiFactory::Picture("emojiImage", emojiBubble, {UiAnchor::Centre, {}, {100, 100}}, nullptr);
    return ui;
}

void BuildQuickChat(HudMenuManager* hud, GameObject* layout, const HudContent& content) {
    Ref<HudMenuManager> hudRef(hud);
    GameObject* bar = UiFactory::Panel("QuickChat", layout, {UiAnchor::Bottom, {0, 70}, {1500, 100}});
    const int lines = static_cast<int>(content.quickChatLines.size());
    const int emojis = static_cast<int>(content.emojis.size());
    const int count = lines + emojis;
    // A line's button is wide enough for its words on one line; an emoji's is square-ish.
    constexpr Vector2 kLineButton{230, 70}, kEmojiButton{110, 70};
    constexpr float kGap = 10.0f;
    // Four lines and four emojis take 920 + 440 + 70 = 1430 of the bar's 1500, so the row starts
    // at -715. With nothing to show the width comes out as -10, but the loop then does not run.
    const float rowWidth = lines * kLineButton.x + emojis * kEmojiButton.x + (count - 1) * kGap;
    float left = -rowWidth / 2.0f;
    for (int i = 0; i < count; ++i) {
        const Vector2 size = i < lines ? kLineButton : kEmojiButton;
        // Places are given by their centre, so half the button's width is added to the running
        // left edge. In the example above the first button is centred at -600 and the next begins
        // at -475.
        const UiPlace place{UiAnchor::Centre, {left + size.x / 2.0f, 0}, size};
        left += size.x + kGap;
        if (i < lines) {
            const int msgId = i + 1;
            UiFactory::LabelledButton("Line" + std::to_string(msgId), bar, place, content.quickChatLines[i],
                                      [hudRef, msgId] {
                                          if (hudRef) hudRef->SendPrivateTextMessage(msgId);
                                      });
        } else {
            // Counts from 1 again after the lines: with four lines, i = 4 is emoji 1 and takes the
            // picture at index 0.
            const int msgId = i - lines + 1;
            Button* button =
                UiFactory::LabelledButton("Emoji" + std::to_string(msgId), bar, place, "", [hudRef, msgId] {
                    if (hudRef) hudRef->SendPrivateMessage(msgId);
                });
            UiFactory::Picture("Icon", button->gameObject(), {UiAnchor::Centre, {}, {70, 70}},
                               content.emojis[i - lines]);
        }
    }
}

// Whose turn it is, the time left of it (or of the rush level) and a bar that shrinks with it and turns
// to the warning colour for the last seconds.
TurnClockObjects BuildTurnClock(HudMenuManager* hud, GameObject* layout) {
    // Returns the clock's parts for the match to drive, except for the owner's name, which is kept
    // in the HudMenuManager.
    constexpr Vector2 kSize{300, 110};
    // Track and bar are both laid out from these values, so they stay aligned when one is changed.
    constexpr float kBarWidth = 260, kBarHeight = 12, kBarY = 16;
    // Beside the round counter, clear of the shot pop-ups over the middle.
    GameObject* panel = UiFactory::Panel("TurnClock", layout, {UiAnchor::Top, {-330, -250}, kSize});
    UiFactory::Picture("Background", panel, {UiAnchor::Centre, {}, kSize}, UiFactory::Icon("panel"),
                       kPanelColour);
    hud->turnOwnerText =
        UiFactory::Label("turnOwnerText", panel, {UiAnchor::Top, {0, -20}, {280, 36}}, "", 26);
    TurnClockObjects clock;
    // Turn time and rush time are separate labels in one place. Both start empty, and text in both
    // at once would overlap.
    const UiPlace time{UiAnchor::Centre, {0, -2}, {280, 48}};
    clock.seconds = UiFactory::Label("Text", panel, time, "", 40);
    clock.rushSeconds = UiFactory::Label("RushTime", panel, time, "", 40);
    UiFactory::Picture("ClockTrack", panel, {UiAnchor::Bottom, {0, kBarY}, {kBarWidth, kBarHeight}},
                       UiFactory::Icon("bar"), Color(1, 1, 1, 0.25f));
    // Pinned at its left end, so that it shrinks towards it.
    clock.bar = UiFactory::Picture("timerBar", panel,
                                   {UiAnchor::Bottom, {-kBarWidth / 2, kBarY}, {kBarWidth, kBarHeight}},
                                   UiFactory::Icon("bar"), kUiGold);
    // With this pivot the x of -130 is the bar's left end, so at full width it reaches from -130
    // to 130 and covers the track. A centred pivot would shift it half its width to the left.
    clock.bar->GetComponent<RectTransform>()->pivot = {0.0f, 0.5f};
    Image* warning = UiFactory::Picture("WarnigClock", clock.bar->gameObject(),
                                        {UiAnchor::Centre, {}, {kBarWidth, kBarHeight}},
                                        UiFactory::Icon("bar"), Color::red());
    // The red picture is a child of the bar and stretched over it, so it shrinks along with the
    // bar and needs no sizing of its own.
    warning->GetComponent<RectTransform>()->StretchToParent();
    clock.warning = UiFactory::Hidden(warning->gameObject());
    return clock;
}

// Returns the hidden layout and puts the controller, the clock and the player panels into out. The
// clock comes from here even for a rush level, since its second label belongs to the same panel.
GameObject* BuildTwoShooterLayout(HudMenuManager* hud, GameObject* canvas, const HudContent& content,
                                  HudObjects& out) {
    GameObject* layout = UiFactory::Overlay("multiplayerModeUI", canvas);
    auto* ui = layout->AddComponent<OnlineUIController>();
    GameObject* centre = UiFactory::Panel("RoundPanel", layout, {UiAnchor::Top, {0, -250}, {300, 110}});
    UiFactory::Label("RoundTitle", centre, {UiAnchor::Top, {0, -20}, {300, 36}}, "ROUND", 26);
    ui->roundText = UiFactory::Label("roundText", centre, {UiAnchor::Centre, {0, -15}, {300, 60}}, "1/5", 44);
    ui->DistanceText =
        UiFactory::Label("DistanceText", centre, {UiAnchor::Bottom, {0, -20}, {300, 36}}, "", 26);
    WireShotFeedback(ui, layout);
    out.turnClock = BuildTurnClock(hud, layout);
    // The index in playerPanels is the id given to the panel, so entry 0 is the left shooter.
    for (int id = 0; id < 2; ++id)
        out.playerPanels[id] = BuildPlayerPanel(layout, id);
    if (!content.watchOnly) BuildQuickChat(hud, layout, content);
    out.onlineUI = ui;
    return UiFactory::Hidden(layout);
}

void BuildMatchMessages(GameObject* canvas, HudObjects& out) {
    // Both aiming hints use this one place, so the first has to be hidden before the second is
    // shown.
    const UiPlace hint{UiAnchor::Bottom, {0, 170}, {800, 90}};
    out.tapTutorial = Banner("TapTutorial", canvas, hint, "Tap and hold to aim", 48);
    out.shootTutorial = Banner("ShootTutorial", canvas, hint, "Release to shoot", 48);
    out.leftInfo = Banner("LeftInfo", canvas, {UiAnchor::Centre, {0, 120}, {1100, 160}},
                          "Your rival left the match", 72);
    out.rivalTurnMessage =
        Banner("RivalTurnMessage", canvas, {UiAnchor::Centre, {0, 120}, {700, 140}}, "Rival's Turn", 72);
    // Of these messages only this one takes itself down; the others stay up until they are hidden.
    out.rivalTurnMessage->AddComponent<SelfDeactivator>()->timeToDeactive = kPopupSeconds;
}

// Returned visible and with an opaque background, so it covers the HUD from the moment it is built
// until the match switches it off.
GameObject* BuildLoadingScreen(GameObject* canvas) {
    GameObject* cover = UiFactory::Overlay("mLoadingScreen", canvas);
    UiFactory::Picture("Background", cover, {UiAnchor::Centre, {}, {1920, 1080}}, UiFactory::Icon("panel"),
                       Color(0.02f, 0.03f, 0.05f, 1.0f))
        ->GetComponent<RectTransform>()
        ->StretchToParent();
    UiFactory::Label("LoadingText", cover, {UiAnchor::Centre, {}, {900, 120}}, "LOADING...", 80);
    return cover;
}

// Calls fn for each RectTransform of that name below the given transform, at any depth; the
// starting object itself is not tested.
void EachNamed(Transform* under, const std::string& name, const std::function<void(RectTransform*)>& fn) {
    for (Transform* child : under->children()) {
        if (child->gameObject()->name == name)
            if (auto* rect = child->gameObject()->GetComponent<RectTransform>()) fn(rect);
        // Stands outside the test above, so the search goes on beneath a match as well and finds
        // repeated names in separate branches.
        EachNamed(child, name, fn);
    }
}

// Registers the named panels with HudPanelLayout. It must run after they are all built, because a
// name without an object is skipped without a message; a panel that is renamed where it is made
// drops out of the layout unless its table entry follows.
void ArrangePanels(GameObject* canvas) {
    auto* layout = canvas->AddComponent<HudPanelLayout>();
    using Slide = HudPanelLayout::Slide;
    // Takes the table as auto because the tables differ in length and therefore in type.
    auto add = [&](const auto& names, Slide slide, bool hint) {
        for (const char* name : names)
            EachNamed(canvas->transform(), name, [&](RectTransform* rect) {
                hint ? layout->AddHint(rect, slide) : layout->AddPanel(rect, slide);
            });
    };
    // Panels are added in table order, the top tables before the bottom one, and that order is
    // their precedence; moving a name changes which panel gives way.
    add(kTopPanels, Slide::Down, false);
    add(kBottomPanels, Slide::Up, false);
    add(kRisingHints, Slide::Up, true);
    add(kSinkingHints, Slide::Down, true);
}

}  // namespace

// Builds the HUD once for a match or a replay. The order of the calls below matters twice: it sets
// which part covers which, and some steps need the results of earlier ones.
HudObjects HudBuilder::Build(const HudContent& content) {
    HudObjects out;
    out.canvas = UiFactory::Canvas("HUD", 10);
    out.canvas->AddComponent<UIController>();
    HudMenuManager* hud = out.canvas->AddComponent<HudMenuManager>();
    out.hud = hud;
    hud->watchOnly = content.watchOnly;
    hud->audioSource = out.canvas->AddComponent<AudioSource>();
    // Keeps the start signal from sounding as soon as the HUD appears.
    hud->audioSource->playOnAwake = false;
    hud->goAudioClip = AudioClips::Get("go");

    // First of the parts, so that all the others lie above it.
    BuildScope(hud, out.canvas);
    out.levelsModeUi = BuildLadderLayout(out.canvas, out.offlineUI);
    out.multiplayerModeUI = BuildTwoShooterLayout(hud, out.canvas, content, out);
    BuildWind(hud, out.canvas);
    BuildRoundBanner(hud, out.canvas);
    BuildOverlays(hud, out.canvas, content.watchOnly);
    BuildMatchMessages(out.canvas, out);

    // Built after the play controls, so that its opaque background covers them.
    GameOverScreen screen = GameOverScreenBuilder::Build(out.canvas);
    hud->gameOverMenu = screen.root;
    hud->GameOverManager = screen.manager;
    out.gameOverMenu = screen.root;
    out.gameOver = screen.manager;
    // Created before the loop and the modals, because both are handed this same payout.
    out.payout = out.canvas->AddComponent<MatchPayout>();
    for (GameOverUIController* panel :
         {screen.manager->winnerUiController.get(), screen.manager->looserUIController.get()})
        if (panel) panel->payout = out.payout;
    // The modals take the payout, and the end-of-game one is passed on to the online results
    // below, so this has to come before both uses.
    out.modals = MatchModalsBuilder::Build(out.canvas, out.payout);
    hud->onlineResults = out.canvas->AddComponent<OnlineMatchResults>();
    hud->onlineResults->modal = out.modals.endGame;
    // In an ordinary match this part of the result keeps its default.
    if (content.watchOnly) out.replayWatch = ReplayWatchBuilder::Build(out.canvas);
    // Made after every other visible part, so it covers the results and the modals too.
    out.loadingScreen = BuildLoadingScreen(out.canvas);
    ArrangePanels(out.canvas);
    return out;
}

}  // namespace stel
