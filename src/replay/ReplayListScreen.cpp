/*
 * Rebuilds the rows from the saved files on each opening, clearing the old ones first, and sizes
 * the column to fit them.
 */
#include "replay/ReplayListScreen.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayListRow.h"

namespace stel {

void ReplayListScreen::OnEnable() {
    Refresh();
}

void ReplayListScreen::Refresh() {
    if (!content || !rowTemplate) return;
    for (Transform* row : content->transform()->children()) {
        row->gameObject()->SetActive(false);  // out of the layout now, gone at the frame's end
        Destroy(row->gameObject());
    }
    const std::vector<SavedReplay> saved = ReplayLibrary::List();
    for (const SavedReplay& s : saved) {
        GameObject* row = GameObject::Instantiate(rowTemplate.get(), content->transform());
        row->SetActive(true);
        if (auto* shown = row->GetComponent<ReplayListRow>()) shown->Show(s);
    }
    const float count = static_cast<float>(saved.size());
    // Gaps lie only between rows: three rows of 110 with spacing 16 need 330 + 32 = 362. The max
    // keeps an empty list at 0 instead of -16.
    content->sizeDelta = {content->sizeDelta.x, count * rowHeight + std::max(0.0f, count - 1) * rowSpacing};
    if (emptyHint) emptyHint->gameObject()->SetActive(saved.empty());
}

}  // namespace stel
