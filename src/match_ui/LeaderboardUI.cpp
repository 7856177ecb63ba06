/*
 * Rebuilds the whole board on each Setup: old rows are destroyed, then the template is copied once
 * per element and Fill writes the element into the copy. Rows keep the order of the list given, so
 * sorting and ranking must be done beforehand.
 */
#include "match_ui/LeaderboardUI.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/ShownName.h"
#include "match_ui/LeaderboardUIElement.h"
#include "profile/CountriesFlags.h"

namespace stel {

void LeaderboardUI::Setup(const std::vector<LeaderboardElement>& list) {
    // A row's reference may already be dead, hence the test before its object is reached.
    for (auto it = m_UiElementInstances.rbegin(); it != m_UiElementInstances.rend(); ++it)
        if (*it) Destroy((*it)->gameObject());
    m_UiElementInstances.clear();
    // Tested after the clearing, so without a template the board ends up empty rather than showing
    // old results.
    if (!m_RowTemplate) return;
    for (const LeaderboardElement& element : list) {
        GameObject* obj = GameObject::Instantiate(m_RowTemplate.get(), transform());
        // Makes the copy visible even when the template itself is kept inactive.
        obj->SetActive(true);
        auto* row = obj->GetComponent<LeaderboardUIElement>();
        if (!row) continue;
        Fill(*row, element);
        m_UiElementInstances.emplace_back(row);
    }
}

void LeaderboardUI::Fill(LeaderboardUIElement& row, const LeaderboardElement& element) {
    if (row.m_Description) {
        SetPlainTextIfAlive(row.m_Description, ShownName::Of(element.description()));
        row.m_Description->color = element.color();
    } else {
        Debug::LogWarning("No description text UI");
    }
    // A negative total is shown as 0; the element keeps its real score.
    if (row.m_Score)
        row.m_Score->text = std::to_string(std::max(0, element.score()));
    else
        Debug::LogWarning("No score text UI");
    if (row.m_Badge)
        row.m_Badge->color = element.color();
    else
        Debug::LogWarning("No badge image UI");
    if (row.m_flag) row.m_flag->sprite = CountriesFlags::LoadFlagSprite(element.countryCode());
    if (row.m_CountryName) row.m_CountryName->text = CountriesFlags::GetNameOfCountry(element.countryCode());
    if (!row.m_Watch) return;
    // An empty watch function converts to false and hides the button.
    row.m_Watch->gameObject()->SetActive(static_cast<bool>(element.watch()));
    row.m_Watch->onClick.RemoveAllListeners();
    if (element.watch()) row.m_Watch->onClick.AddListener(element.watch());
}

}  // namespace stel
