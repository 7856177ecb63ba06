/*
 * Fills one list row from a saved replay, or from the reason its file was refused, and ties the
 * button to starting that replay.
 */
#include "replay/ReplayListRow.h"

#include <filesystem>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "replay/ReplayLaunch.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayText.h"

namespace stel {

void ReplayListRow::Show(const SavedReplay& saved) {
    if (watch) watch->gameObject()->SetActive(saved.replay.has_value());
    if (!saved.replay) {
        SetPlainTextIfAlive(match, std::filesystem::path(saved.path).stem().string());
        SetTextIfAlive(outcome, saved.error);
        SetTextIfAlive(date, "");
        return;
    }
    const Replay& r = *saved.replay;
    SetTextIfAlive(match, ReplayText::Match(r));
    SetTextIfAlive(outcome, ReplayText::Outcome(r, r.outcome));
    SetTextIfAlive(date, ReplayText::Date(r.recordedAt));
    if (!watch) return;
    // Clearing first keeps a row shown twice from starting two replays; the listener holds its own
    // copy because saved belongs to the caller.
    watch->onClick.RemoveAllListeners();
    watch->onClick.AddListener([replay = r] { ReplayLaunch::Start(replay); });
}

}  // namespace stel
