/*
 * Answers Escape from the last component enabled; one that is disabled leaves the stack from
 * wherever it stands, so buttons may close in any order.
 */
#include "match_ui/BackButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace stel {

void BackButton::OnEnable() {
    m_BackButton = gameObject()->GetComponent<Button>();
    s_buttonStack.emplace_back(this);
}

void BackButton::OnDisable() {
    // Empty references go too, since one left on top would match no button and block the key.
    std::erase_if(s_buttonStack, [this](const Ref<BackButton>& b) { return !b || b.get() == this; });
}

void BackButton::Update() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (s_buttonStack.empty() || s_buttonStack.back().get() != this) return;
    // Blockers carry no button of their own and still swallow the key.
    if (m_BackButton && !m_BackButton->AcceptsInput()) return;
    OnBackPressed();
}

void BackButton::OnBackPressed() {
    if (m_BackButton) m_BackButton->Click();
}

}  // namespace stel
