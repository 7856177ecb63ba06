#include "replay/SaveReplayButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayRecorder.h"

namespace stel {

namespace {
const Replay* Recorded() {
    return ReplayRecorder::instance ? ReplayRecorder::instance->Finished() : nullptr;
}
}  // namespace

// Offered only when the match just played was recorded to its end.
void SaveReplayButton::OnEnable() {
    if (button) button->gameObject()->SetActive(Recorded() != nullptr);
}

void SaveReplayButton::Save() {
    const Replay* replay = Recorded();
    if (!replay || !button || !button->interactable) return;
    const bool saved = ReplayLibrary::Save(*replay).error.empty();
    if (caption) caption->text = saved ? kSaved : kNotSaved;
    button->interactable = false;
}

}  // namespace stel
