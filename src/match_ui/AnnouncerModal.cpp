/*
 * Fills and shows a modal of two texts, either of which may be absent; the instance registered as
 * the singleton hides itself on waking.
 */
#include "match_ui/AnnouncerModal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace stel {

void AnnouncerModal::Awake() {
    Singleton::Awake();
    if (s_Instance() == this) Hide();
}

void AnnouncerModal::Show(const std::string& heading, const std::string& body) {
    if (m_Heading) m_Heading->text = heading;
    if (m_Body) m_Body->text = body;
    gameObject()->SetActive(true);
}

void AnnouncerModal::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace stel
