/*
 * Lays out the modal screens of a match on its canvas and returns pointers to the components that
 * drive them. Build makes the leaderboard, the announcer, the toasts and the end-of-game modal in
 * that order. Both boards get their list from BuildRows, which pairs a vertical layout with a
 * hidden row to copy, and the row constants at the top also set the height of the leaderboard's
 * panel. BuildLeaderboard can be called by itself for another number of rows or for a board with a
 * WATCH column.
 */
#include "scenes/MatchModalsBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScaleToFit.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "match_ui/AnnouncerModal.h"
#include "match_ui/BackButton.h"
#include "match_ui/EndGameCountDown.h"
#include "match_ui/InGameLeaderboardModal.h"
#include "match_ui/InGameNotification.h"
#include "match_ui/InGameNotificationManager.h"
#include "match_ui/LeaderboardUI.h"
#include "match_ui/LeaderboardUIElement.h"
#include "match_ui/MatchPayout.h"
#include "match_ui/MultiplayerEndGameModal.h"
#include "scenes/MenuWidgets.h"
#include "scenes/UiFactory.h"

namespace stel {

namespace {

constexpr Color kModalColour{0.04f, 0.06f, 0.10f, 0.92f};
// BuildLeaderboard works out its height from this row height and the spacing below, so the list
// and its panel follow when they change.
constexpr Vector2 kLeaderboardRowSize{900, 72};
constexpr float kLeaderboardRowSpacing = 8;
constexpr int kMatchLeaderboardRows = 5;
constexpr float kWatchColumn = 200;  // the width a watchable board's rows take more, for WATCH

// A centred panel with a dark picture of the same size. The picture is made first, so what callers
// add comes after it; it has a fixed size of its own and does not follow a later resize of the
// panel.
GameObject* Backdrop(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* panel = UiFactory::Panel(name, parent, {UiAnchor::Centre, {}, size});
    UiFactory::Picture("Background", panel, {UiAnchor::Centre, {}, size}, UiFactory::Icon("panel"),
                       kModalColour);
    return panel;
}

// A hidden row the leaderboard copies for each player: badge, flag, name, country and score.
// A watchable row is wider by the WATCH column on the right, what it shares with others moved left.
GameObject* BuildRowTemplate(GameObject* parent, bool watchable) {
    const float extra = watchable ? kWatchColumn : 0;
    // Moving the shared parts left by half the extra width keeps their distance to the row's left
    // edge. A watchable row is 1100 wide and x is -100: the badge goes from -410 to -510, still 40
    // from the edge, the score ends at 350, and WATCH spans 370 to 530.
    const float x = -extra / 2;
    GameObject* row =
        UiFactory::Panel("LeaderboardRow", parent,
                         {UiAnchor::Centre, {}, {kLeaderboardRowSize.x + extra, kLeaderboardRowSize.y}});
    auto* ui = row->AddComponent<LeaderboardUIElement>();
    ui->m_Badge = UiFactory::Picture("m_Badge", row, {UiAnchor::Centre, {x - 410, 0}, {48, 48}},
                                     UiFactory::Icon("star"));
    // No picture yet: the flag depends on the player the copied row is filled for.
    ui->m_flag = UiFactory::Picture("m_flag", row, {UiAnchor::Centre, {x - 340, 0}, {66, 44}}, nullptr);
    // Names and countries of any length shrink to their boxes.
    ui->m_Description = UiFactory::Shrinking(
        UiFactory::Label("m_Description", row, {UiAnchor::Centre, {x - 120, 0}, {360, 60}}, "", 36), 20);
    ui->m_CountryName = UiFactory::Shrinking(
        UiFactory::Label("m_CountryName", row, {UiAnchor::Centre, {x + 190, 0}, {260, 60}}, "", 28), 16);
    ui->m_Score = UiFactory::Label("m_Score", row, {UiAnchor::Centre, {x + 380, 0}, {140, 60}}, "0", 40);
    ui->m_Score->color = kUiGold;
    // On a plain row m_Watch stays unset, so code that fills rows has to test it before use.
    if (watchable) {
        ui->m_Watch = UiFactory::LabelledButton("WatchRow", row, {UiAnchor::Centre, {x + 550, 0}, {160, 60}},
                                                "WATCH", [] {});
        // Off in the template, so a copied row offers no WATCH until it is turned on for that row.
        ui->m_Watch->gameObject()->SetActive(false);
    }
    return UiFactory::Hidden(row);
}

// Here the template is a child of the list it is copied into, so it has to stay hidden to take no
// place among the rows.
LeaderboardUI* BuildRows(GameObject* parent, const UiPlace& place, bool watchable = false) {
    GameObject* list = UiFactory::Panel("m_Leaderboard", parent, place);
    auto* layout = list->AddComponent<VerticalLayoutGroup>();
    layout->spacing = kLeaderboardRowSpacing;
    auto* board = list->AddComponent<LeaderboardUI>();
    board->m_RowTemplate = BuildRowTemplate(list, watchable);
    return board;
}

// Builds the results screen, from top to bottom: title, leaderboard, award and the continue
// button, with the countdown in the top right corner.
MultiplayerEndGameModal* BuildEndGameModal(GameObject* canvas, MatchPayout* payout) {
    GameObject* root = UiFactory::Overlay("MultiplayerEndGameModal", canvas);
    auto* modal = root->AddComponent<MultiplayerEndGameModal>();
    modal->m_CanvasGroup = root->AddComponent<CanvasGroup>();
    modal->m_Payout = payout;
    // The results cover the match's HUD, and take the pointer from it.
    Image* veil = UiFactory::Picture("Veil", root, {}, UiFactory::Icon("white"), Color(0, 0, 0, 0.6f));
    // The veil is created without a place or size, so this stretch is what makes it cover the
    // screen.
    veil->GetComponent<RectTransform>()->StretchToParent();
    veil->raycastTarget = true;
    GameObject* panel = Backdrop("Panel", root, {1100, 900});
    panel->AddComponent<ScaleToFit>();  // whole on a screen narrower than it was laid out for
    modal->m_TitleTextbox =
        UiFactory::Label("m_TitleTextbox", panel, {UiAnchor::Top, {0, -60}, {1000, 90}}, "RESULTS", 72);
    // The list runs from 140 to 460 below the panel's top. Four rows fit, as 4 x 72 + 3 x 8 = 312;
    // the award begins at 560.
    modal->m_Leaderboard = BuildRows(panel, {UiAnchor::Top, {0, -300}, {960, 320}});

    GameObject* award = UiFactory::Panel("m_RewardParent", panel, {UiAnchor::Bottom, {0, 260}, {900, 160}});
    modal->m_AwardText = UiFactory::Label("m_AwardText", award, {UiAnchor::Top, {0, -30}, {900, 60}}, "", 44);
    // The award in gold, and beside it, named, the gold the player now holds.
    modal->m_AwardAmountText =
        UiFactory::CoinFigure("m_AwardAmountText", award, {UiAnchor::Bottom, {-200, 40}, {0, 70}}, 56, 4);
    UiFactory::Label("CurrencyTitle", award, {UiAnchor::Bottom, {110, 40}, {220, 60}}, "YOUR GOLD", 28,
                     TextAnchor::MiddleRight)
        ->color = MenuStyle::Muted;
    modal->m_CurrencyDisplay =
        UiFactory::CoinFigure("m_CurrencyDisplay", award, {UiAnchor::Bottom, {330, 40}, {0, 60}}, 36, 6);
    // Award text, amount and held gold are hidden as one, so a match without an award can leave
    // out the whole block.
    modal->m_RewardParent = UiFactory::Hidden(award);

    Text* seconds =
        UiFactory::Label("m_CountDown", panel, {UiAnchor::TopRight, {-70, -60}, {100, 80}}, "", 56);
    // The component sits on the text's own object, so hiding the countdown hides the figure with
    // it.
    auto* countDown = seconds->gameObject()->AddComponent<EndGameCountDown>();
    countDown->deactiveOnStart = true;  // the hidden modal hides it until shown
    modal->m_CountDown = countDown;

    Ref<MultiplayerEndGameModal> m(modal);
    Button* next = UiFactory::LabelledButton("m_ContinueButton", panel,
                                             {UiAnchor::Bottom, {0, 80}, {380, 100}}, "CONTINUE", [m] {
                                                 if (m) m->OnContinueClick();
                                             });
    next->gameObject()->AddComponent<BackButton>();
    modal->m_ContinueButton = next;
    // Hidden only after everything is wired; the returned modal is the handle for showing it
    // later.
    UiFactory::Hidden(root);
    return modal;
}

// The component sits on the panel itself and not on a root over the whole screen, so the
// announcement leaves the rest of the HUD uncovered.
AnnouncerModal* BuildAnnouncer(GameObject* canvas) {
    GameObject* panel = Backdrop("AnnouncerModal", canvas, {1100, 360});
    auto* modal = panel->AddComponent<AnnouncerModal>();
    modal->m_Heading = UiFactory::Label("m_Heading", panel, {UiAnchor::Top, {0, -70}, {1000, 90}}, "", 72);
    modal->m_Body = UiFactory::Label("m_Body", panel, {UiAnchor::Bottom, {0, 110}, {1000, 140}}, "", 44);
    return modal;
}

InGameNotificationManager* BuildNotifications(GameObject* canvas) {
    // The stack runs from 270 to 570 below the canvas's top. Toasts are 80 high and 10 apart, so
    // three take 260 of its 300 and a fourth would run past it.
    GameObject* stack =
        UiFactory::Panel("InGameNotificationManager", canvas, {UiAnchor::Top, {0, -420}, {900, 300}});
    stack->AddComponent<VerticalLayoutGroup>()->spacing = 10;
    auto* manager = stack->AddComponent<InGameNotificationManager>();
    GameObject* toast = Backdrop("InGameNotification", stack, {900, 80});
    auto* notification = toast->AddComponent<InGameNotification>();
    notification->m_NotificationText =
        UiFactory::Label("m_NotificationText", toast, {UiAnchor::Centre, {}, {880, 70}}, "", 40);
    // Only this hidden toast is built here; it is the template for the ones shown, and as a child
    // of the stack it must stay hidden to take up no room.
    manager->m_NotificationTemplate = UiFactory::Hidden(toast);
    return manager;
}

}  // namespace

LeaderboardModal MatchModalsBuilder::BuildLeaderboard(GameObject* canvas, int rows, bool watchable) {
    // Counts one spacing for each row, the last included: five rows give 5 x 80 = 400, of which
    // the rows and the gaps between them fill 392.
    const float listHeight = rows * (kLeaderboardRowSize.y + kLeaderboardRowSpacing);
    const float extra = watchable ? kWatchColumn : 0;
    // Over the whole screen, so that what is shown beneath it can be veiled.
    GameObject* root = UiFactory::Overlay("InGameLeaderboardModal", canvas);
    auto* modal = root->AddComponent<InGameLeaderboardModal>();
    // The 200 over the list's height leaves 80 above it for the heading and 120 below. With five
    // rows the panel is 600 high, and 1000 wide or 1200 when watchable.
    GameObject* panel = Backdrop("Panel", root, {1000 + extra, listHeight + 200});
    panel->AddComponent<ScaleToFit>();
    modal->m_Heading = UiFactory::Label("m_Heading", panel, {UiAnchor::Top, {0, -50}, {900, 70}}, "", 56);
    // The place is that of the list's centre, hence the half height: for 400 it lies at -280,
    // which puts the top edge at -80 whatever the number of rows.
    modal->m_Leaderboard =
        BuildRows(panel, {UiAnchor::Top, {0, -80 - listHeight / 2}, {960 + extra, listHeight}}, watchable);
    // Both are returned because the component is on the root, while a caller with more to add to
    // the board needs the panel.
    return {modal, panel};
}

MatchModals MatchModalsBuilder::Build(GameObject* canvas, MatchPayout* payout) {
    MatchModals out;
    // Only the component is kept; the panel stays in place under the canvas.
    out.leaderboard = BuildLeaderboard(canvas, kMatchLeaderboardRows).modal;
    out.announcer = BuildAnnouncer(canvas);
    out.notifications = BuildNotifications(canvas);
    out.endGame = BuildEndGameModal(canvas, payout);
    return out;
}

}  // namespace stel
