/*
 * Sets the optional heading and switches its own object on and off; at Awake only the registered
 * singleton instance hides itself.
 */
#include "match_ui/InGameLeaderboardModal.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace stel {

void InGameLeaderboardModal::Awake() {
    Singleton::Awake();
    if (s_Instance() == this) Hide();
}

void InGameLeaderboardModal::Show(const std::string& text) {
    if (m_Heading) m_Heading->text = text;
    gameObject()->SetActive(true);
}

void InGameLeaderboardModal::Hide() {
    gameObject()->SetActive(false);
}

}  // namespace stel
