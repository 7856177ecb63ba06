/*
 * Builds the controls laid over a match being played back and ties them to one ReplayWatch
 * component on the canvas. Build adds that component first, because both builders store their
 * labels and panels in it and their buttons call back into it. The bar stays as built, while the
 * end panel is made whole but switched off. Texts that change during playback start empty.
 */
#include "scenes/ReplayWatchBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match_ui/BackButton.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayWatch.h"
#include "scenes/UiFactory.h"

namespace stel {

namespace {
constexpr Color kWatchPanelColour{0.05f, 0.08f, 0.12f, 0.92f};

// The end panel's way back names where the replay was chosen.
const char* BackCaption() {
    // Read once while the panel is built, so the replay's source must be set before then.
    return ReplayLaunch::Source() == ReplaySource::Leaderboard ? "LEADERBOARD" : "REPLAYS";
}

// The bar's centre lies 180 units in from the right edge and 330 down, so with its 320 by 330 size
// it covers 20 to 340 units from the right and 165 to 495 from the top.
void BuildBar(ReplayWatch* watch, GameObject* canvas) {
    const Vector2 size{320, 330};
    GameObject* bar =
        UiFactory::Panel(ReplayWatchBuilder::kBarName, canvas, {UiAnchor::TopRight, {-180, -330}, size});
    UiFactory::Picture("Background", bar, {UiAnchor::Centre, {}, size}, UiFactory::Icon("panel"),
                       kWatchPanelColour);
    UiFactory::Label("ReplayTitle", bar, {UiAnchor::Top, {0, -40}, {300, 60}}, "REPLAY", 44)->color = kUiGold;
    watch->progress = UiFactory::Label("ReplayProgress", bar, {UiAnchor::Top, {0, -95}, {300, 44}}, "", 30);
    // The buttons hold this handle rather than the raw pointer and test it on each click, so a
    // click after the watch is gone does nothing.
    Ref<ReplayWatch> w(watch);
    UiFactory::LabelledButton("SkipShot", bar, {UiAnchor::Top, {0, -170}, {280, 90}}, "SKIP SHOT", [w] {
        if (w) w->SkipShot();
    });
    Button* exit =
        UiFactory::LabelledButton("ExitReplay", bar, {UiAnchor::Top, {0, -275}, {280, 90}}, "EXIT", [w] {
            if (w) w->Exit();
        });
    exit->gameObject()->AddComponent<BackButton>();  // the back key leaves the replay
    watch->bar = bar;
}

void BuildEndPanel(ReplayWatch* watch, GameObject* canvas) {
    GameObject* root = UiFactory::Overlay("ReplayEnd", canvas);
    Image* veil = UiFactory::Picture("Veil", root, {}, UiFactory::Icon("white"), Color(0, 0, 0, 0.55f));
    // Pictures are made with raycasts off, so the veil has to turn them on itself.
    veil->raycastTarget = true;  // the match beneath takes no clicks
    veil->GetComponent<RectTransform>()->StretchToParent();
    const Vector2 size{1100, 560};
    GameObject* panel = UiFactory::Panel("ReplayEndPanel", root, {UiAnchor::Centre, {}, size});
    UiFactory::Picture("Background", panel, {UiAnchor::Centre, {}, size}, UiFactory::Icon("panel"),
                       kWatchPanelColour);
    watch->endTitle = UiFactory::Label("ReplayEndTitle", panel, {UiAnchor::Top, {0, -80}, {1000, 100}},
                                       ReplayWatch::kOverTitle, 72);
    watch->endTitle->color = kUiGold;
    watch->endOutcome =
        UiFactory::Label("ReplayOutcome", panel, {UiAnchor::Centre, {0, 20}, {1000, 200}}, "", 44);
    Ref<ReplayWatch> w(watch);
    // At 400 wide and 230 either side of the middle, the two buttons leave a gap of 60 units.
    UiFactory::LabelledButton("WatchAgain", panel, {UiAnchor::Bottom, {-230, 90}, {400, 100}}, "WATCH AGAIN",
                              [w] {
                                  if (w) w->WatchAgain();
                              });
    Button* back = UiFactory::LabelledButton("BackToReplays", panel,
                                             {UiAnchor::Bottom, {230, 90}, {400, 100}}, BackCaption(), [w] {
                                                 if (w) w->Exit();
                                             });
    back->gameObject()->AddComponent<BackButton>();
    // The whole overlay is hidden, veil included; hiding only the panel would leave the match
    // dimmed and its clicks blocked.
    watch->endPanel = UiFactory::Hidden(root);
}
}  // namespace

ReplayWatch* ReplayWatchBuilder::Build(GameObject* canvas) {
    auto* watch = canvas->AddComponent<ReplayWatch>();
    BuildBar(watch, canvas);
    BuildEndPanel(watch, canvas);
    return watch;
}

}  // namespace stel
